// A key with Shift is the key itself, on every layout: key events made as X delivers them (the
// shifted character as Qt's key, the key code, the delivered key sym, the state with Shift and
// the group) are read through the layout's own keyboard data, for the shifted characters of US,
// AZERTY, Dvorak and German keyboards.
#include <QKeyEvent>
#include <QtTest>

#include "app/key_events.h"
#include "platform/qt/qt_keyboard_layout.h"

using namespace orvane;

namespace {

// X's state bits: Shift, and the group (the second layout of several) from bit 13.
constexpr quint32 ShiftState = 0x1, GroupStateShift = 13;

QKeyEvent XKeyEvent(int qtKey, quint32 keyCode, quint32 sym, const QString& text, int group = 0,
                    Qt::KeyboardModifiers mods = Qt::ShiftModifier) {
  const quint32 state = (mods.testFlag(Qt::ShiftModifier) ? ShiftState : 0) | (quint32(group) << GroupStateShift);
  return QKeyEvent(QEvent::KeyPress, qtKey, mods, keyCode, sym, state, text);
}

QString NameOf(PhysicalKeys& keys, const QKeyEvent& event) {
  return QString::fromStdString(PortableKeyName(keys.KeyOf(event), Qt::NoModifier));
}

}  // namespace

class PhysicalKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void shiftedCharactersAreTheirKeys_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("sym");  // what X delivers with Shift held
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");  // the key pressed
    QTest::newRow("US Shift+1") << "us"
                                << "" << 0 << 10 << 0x21 << int(Qt::Key_Exclam) << "!"
                                << "1";
    QTest::newRow("US Shift+,") << "us"
                                << "" << 0 << 59 << 0x3c << int(Qt::Key_Less) << "<"
                                << ",";
    QTest::newRow("US Shift+-") << "us"
                                << "" << 0 << 20 << 0x5f << int(Qt::Key_Underscore) << "_"
                                << "-";
    QTest::newRow("US Shift+'") << "us"
                                << "" << 0 << 48 << 0x22 << int(Qt::Key_QuoteDbl) << "\""
                                << "'";
    QTest::newRow("US Shift+W") << "us"
                                << "" << 0 << 25 << 0x57 << int(Qt::Key_W) << "W"
                                << "W";
    QTest::newRow("AZERTY Shift+&") << "fr"
                                    << "" << 0 << 10 << 0x31 << int(Qt::Key_1) << "1"
                                    << "&";
    QTest::newRow("AZERTY Shift+é") << "fr"
                                    << "" << 0 << 11 << 0x32 << int(Qt::Key_2) << "2"
                                    << "É";
    QTest::newRow("AZERTY Shift+,") << "fr"
                                    << "" << 0 << 58 << 0x3f << int(Qt::Key_Question) << "?"
                                    << ",";
    QTest::newRow("AZERTY Shift+A") << "fr"
                                    << "" << 0 << 24 << 0x41 << int(Qt::Key_A) << "A"
                                    << "A";
    QTest::newRow("Dvorak Shift+, (W's place)") << "us"
                                                << "dvorak" << 0 << 25 << 0x3c << int(Qt::Key_Less) << "<"
                                                << ",";
    QTest::newRow("Dvorak Shift+' (Q's place)") << "us"
                                                << "dvorak" << 0 << 24 << 0x22 << int(Qt::Key_QuoteDbl) << "\""
                                                << "'";
    QTest::newRow("German Shift+3") << "de"
                                    << "" << 0 << 12 << 0xa7 << int(Qt::Key_section) << "§"
                                    << "3";
    QTest::newRow("German Shift+,") << "de"
                                    << "" << 0 << 59 << 0x3b << int(Qt::Key_Semicolon) << ";"
                                    << ",";
    QTest::newRow("German Shift+ß") << "de"
                                    << "" << 0 << 20 << 0x3f << int(Qt::Key_Question) << "?"
                                    << "ß";
    QTest::newRow("German Shift+Z (Y's place)") << "de"
                                                << "" << 0 << 29 << 0x5a << int(Qt::Key_Z) << "Z"
                                                << "Z";
    // Two layouts, the state naming the second: the key's first level there, not in the first.
    QTest::newRow("US+AZERTY, AZERTY in use") << "us,fr"
                                              << "" << 1 << 10 << 0x31 << int(Qt::Key_1) << "1"
                                              << "&";
    QTest::newRow("US+AZERTY, US in use") << "us,fr"
                                          << "" << 0 << 10 << 0x21 << int(Qt::Key_Exclam) << "!"
                                          << "1";
  }

  void shiftedCharactersAreTheirKeys() {
    QFETCH(QString, layout);
    QFETCH(QString, variant);
    QFETCH(int, group);
    QFETCH(int, keyCode);
    QFETCH(int, sym);
    QFETCH(int, qtKey);
    QFETCH(QString, text);
    QFETCH(QString, key);
    auto named = KeyboardLayout::Named(layout.toStdString(), variant.toStdString());
    QVERIFY2(named, "the system's keyboard data (xkb-data) has the layout");
    PhysicalKeys keys(std::move(named));
    QCOMPARE(NameOf(keys, XKeyEvent(qtKey, quint32(keyCode), quint32(sym), text, group)), key);
  }

  // Unshifted keys, keys that are no characters and the keypad are as Qt reports them.
  void otherKeysAreAsReported() {
    PhysicalKeys keys(KeyboardLayout::Named("us"));
    QCOMPARE(NameOf(keys, XKeyEvent(Qt::Key_1, 10, 0x31, "1", 0, Qt::NoModifier)), QString("1"));
    QCOMPARE(NameOf(keys, XKeyEvent(Qt::Key_F5, 71, 0xffc2, "", 0)), QString("F5"));
    QCOMPARE(NameOf(keys, XKeyEvent(Qt::Key_Up, 111, 0xff52, "", 0)), QString("Up"));
    const QKeyEvent keypad = XKeyEvent(Qt::Key_Clear, 84, 0xff9d, "", 0, Qt::ShiftModifier | Qt::KeypadModifier);
    QCOMPARE(keys.KeyOf(keypad), int(Qt::Key_Clear));
  }

  // Without a layout to read (Wayland, other systems), a key is known once it was pressed plain.
  void withoutALayoutAKeyIsLearnedFromItsPlainPress() {
    PhysicalKeys keys{std::unique_ptr<KeyboardLayout>()};
    const QKeyEvent shifted = XKeyEvent(Qt::Key_Exclam, 10, 0x21, "!");
    QCOMPARE(NameOf(keys, shifted), QString("!"));
    keys.KeyOf(XKeyEvent(Qt::Key_1, 10, 0x31, "1", 0, Qt::NoModifier));
    QCOMPARE(NameOf(keys, shifted), QString("1"));
    // A key event without a key code (synthesised) is as reported.
    QCOMPARE(NameOf(keys, XKeyEvent(Qt::Key_Less, 0, 0, "<")), QString("<"));
  }
};

QTEST_MAIN(PhysicalKeysTest)
#include "physical_keys_test.moc"
