// The Translator port over Qt's translations: whatever translation the program installed (the
// English one, when the player chose it) answers; without one, the texts as written.
#pragma once

#include <QCoreApplication>

#include "platform/translator.h"

namespace orvane {

class QtWords : public Translator {
 public:
  std::string Translate(const char* context, const char* source) const override {
    return QCoreApplication::translate(context, source).toStdString();
  }
};

}  // namespace orvane
