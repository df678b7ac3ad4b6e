#include "flow/ending.h"

#include "about/version_info.h"
#include "platform/translator.h"

namespace orvane {

const std::array<const char*, EndingLineCount> EndingLines = {
    Text("You are the greatest!!"),
    "",
    Text("あなたは99層におよぶ塔を登りきりました。"),
    Text("100層目には約束された世界が広がっています。"),
    Text("そこはまさに絵にも描けない美しき世界。"),
    "",
    Text("しかしそこにはあまりにも平板な時間が待っているだけだった。"),
    "",
    Text("やがてあなたは更なる刺激を求めて"),
    Text("また塔へと戻り挑戦を続ける．．．。"),
    "",
    "",
    "",
    "",
    "",
    Text("まさかクリアする人がいるとは!!"),
    Text("是非メール下さい。"),
    Text("このエンディングを見たあなたは"),
    Text("すでに世界有数の4次元マニアです。"),
    Text("ぜひメールください。"),
    "",
    Text("塔はこれから先も続きます。"),
    Text("難易度はランダムになりますが。"),
    "",
    Text("それでは無限の高みを目指して"),
    Text("永遠に登り続けてください｡ "),  // half-width stop and a blank, as it always was
    "",
    "",
    "",
    "",
    Text("「Orvane」"),
    "",
};

std::string EndingMailLink(std::string_view address) { return MailLink(address, EndingMailSubject); }

EndingStep EndingSequence::Next() {
  const int n = next_++;
  if (n == 0) return {EndingStep::Kind::ShowPanel, 0.0, 1000};
  if (n <= ScrollSteps) {
    // s = (n - 1) / 16 exactly: the scroll rises one line height every 16 frames.
    const double s = static_cast<double>(n - 1) * 0.0625;
    return {EndingStep::Kind::Scroll, -static_cast<double>(h_) * s, 100};
  }
  return {EndingStep::Kind::OpenMail, -static_cast<double>(h_) * 34.0, 5000};  // the box stays put
}

}  // namespace orvane
