// The English translation says what the Japanese says: every %1..%9 the game fills in and every
// line break is there; the few English texts of the Japanese screen that read well stay as they are,
// and the rest is English as a native speaker writes it.
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>
#include <vector>

namespace {

struct Message {
  QString context, source, translation;
};

// The text of a <source> or <translation>, with lupdate's <byte value="xd"/> for a carriage return.
QString ReadText(QXmlStreamReader& xml) {
  QString text;
  for (int depth = 1; depth > 0 && !xml.atEnd();) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        ++depth;
        if (xml.name() == u"byte") text += QChar(xml.attributes().value("value").mid(1).toUShort(nullptr, 16));
        break;
      case QXmlStreamReader::EndElement: --depth; break;
      case QXmlStreamReader::Characters: text += xml.text(); break;
      default: break;
    }
  }
  return text;
}

std::vector<Message> ReadMessages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  std::vector<Message> messages;
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") context = xml.readElementText();
    if (xml.name() == u"message") messages.push_back({context, {}, {}});
    if (xml.name() == u"source") messages.back().source = ReadText(xml);
    if (xml.name() == u"translation") messages.back().translation = ReadText(xml);
  }
  return xml.hasError() ? std::vector<Message>{} : messages;
}

QStringList Placeholders(const QString& text) {
  QStringList found;
  for (const auto& m : QRegularExpression("%[1-9]").globalMatch(text)) found << m.captured();
  found.sort();
  return found;
}

// English on the Japanese screen that reads as English does: the clock's caption, the About box's
// links (framed where they stand) and its hidden box.
const QStringList KeptAsTheyAre = {"Time", "Send Mail ", "Visit Home Page", "Version 9 Corvel"};

}  // namespace

class TranslationWordsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyMessageKeepsItsPlaceholdersAndLineBreaks() {
    const auto messages = ReadMessages(ORVANE_ENGLISH_TRANSLATION);
    QVERIFY(messages.size() > 100);
    QStringList faults;
    for (const Message& m : messages) {
      const QString where = m.context + ": " + m.source.left(40);
      if (Placeholders(m.translation) != Placeholders(m.source))
        faults << where + " fills in " + Placeholders(m.translation).join(',') + ", not " +
                      Placeholders(m.source).join(',');
      for (QChar breakChar : {QChar('\n'), QChar('\r')})
        if (m.translation.count(breakChar) != m.source.count(breakChar))
          faults << where + QStringLiteral(" has %1 line breaks (U+%2), not %3")
                                .arg(m.translation.count(breakChar))
                                .arg(breakChar.unicode(), 4, 16, QChar('0'))
                                .arg(m.source.count(breakChar));
      if (KeptAsTheyAre.contains(m.source) && m.translation != m.source)
        faults << where + " is English already: kept as it is";
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  // English as a native speaker writes it: the Japanese screen's English ("CLEAR!!", "Clear Time :")
  // is rewritten, not copied; no doubled exclamation mark, no blank before a colon or a stop.
  void theEnglishHasNoLiteralPunctuation() {
    QStringList faults;
    for (const Message& m : ReadMessages(ORVANE_ENGLISH_TRANSLATION))
      for (const char* literal : {"!!", " :", " ."})
        if (m.translation.contains(QLatin1String(literal)))
          faults << m.context + ": \"" + m.translation.left(60) + "\" holds \"" + literal + "\"";
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  void theFourthDirectionIsAnaAndKata() {
    QStringList seen;
    for (const Message& m : ReadMessages(ORVANE_ENGLISH_TRANSLATION))
      if (m.source == "第4軸 +" || m.source == "第4軸 −" || m.source == "5rodi：%1階") seen << m.translation;
    QCOMPARE(seen, (QStringList{"5rodi: Floor %1", "Ana", "Kata"}));
  }
};

QTEST_MAIN(TranslationWordsTest)
#include "translation_words_test.moc"
