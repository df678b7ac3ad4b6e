// The game window's menu bar: captions, separators, check marks and shortcuts.
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenuBar>
#include <utility>

#include "app/game_window.h"
#include "app/key_events.h"
#include "flow/game.h"
#include "flow/player_words.h"

namespace orvane {

namespace {
constexpr int PaletteCount = std::size(EveryPalette);
const char* const PaletteCaptions[PaletteCount] = {QT_TRANSLATE_NOOP("orvane::GameWindow", "標準"),
                                                   QT_TRANSLATE_NOOP("orvane::GameWindow", "色覚に配慮した色"),
                                                   QT_TRANSLATE_NOOP("orvane::GameWindow", "高コントラスト")};
const char* const AnimationCaptions[8] = {QT_TRANSLATE_NOOP("orvane::GameWindow", "アニメーション無し"),
                                          QT_TRANSLATE_NOOP("orvane::GameWindow", "1段階"),
                                          QT_TRANSLATE_NOOP("orvane::GameWindow", "2段階"),
                                          QT_TRANSLATE_NOOP("orvane::GameWindow", "4段階"),
                                          QT_TRANSLATE_NOOP("orvane::GameWindow", "8段階"),
                                          QT_TRANSLATE_NOOP("orvane::GameWindow", "16段階"),
                                          QT_TRANSLATE_NOOP("orvane::GameWindow", "32段階"),
                                          QT_TRANSLATE_NOOP("orvane::GameWindow", "64段階")};
struct DimensionItem {
  const char* caption;
  Dimension dimension;
};
constexpr DimensionItem DimensionItems[3] = {{QT_TRANSLATE_NOOP("orvane::GameWindow", "2次元"), Dimension::Two},
                                             {QT_TRANSLATE_NOOP("orvane::GameWindow", "3次元"), Dimension::Three},
                                             {QT_TRANSLATE_NOOP("orvane::GameWindow", "4次元"), Dimension::Four}};
// A menu's shortcut, from the table of fixed keys the key dialog keeps free for it.
QKeySequence FixedShortcut(FixedUse use) {
  return QKeySequence::fromString(QString::fromLatin1(FixedKeyOf(use)), QKeySequence::PortableText);
}

}  // namespace

QEvent::Type GameWindow::MapRefreshEvent() {
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void GameWindow::BuildMenus() {
  QMenu* mazeMenu = menuBar()->addMenu(tr("迷路"));
  QMenu* restartMenu = mazeMenu->addMenu(tr("リスタート"));
  returnAction_ = restartMenu->addAction(tr("スタート地点に戻る"));
  returnAction_->setShortcut(FixedShortcut(FixedUse::ReturnToStart));
  sharedActions_ << returnAction_;
  connect(returnAction_, &QAction::triggered, this, [this] { Run([this] { game_->ReturnToStart(); }); });
  repeatAction_ = restartMenu->addAction(tr("同じ条件でもう一度"));
  repeatAction_->setShortcut(FixedShortcut(FixedUse::SameAgain));
  sharedActions_ << repeatAction_;
  connect(repeatAction_, &QAction::triggered, this, [this] { Run([this] { game_->RebuildSameKind(); }); });
  // Undo is a move: it waits behind a running one rather than cutting it short. Its key is heard
  // with the moves' (the key filter), and named here in words of our own.
  undoAction_ = mazeMenu->addAction(tr("一手戻る") + QStringLiteral("\tBackspace"));
  connect(undoAction_, &QAction::triggered, this, [this] { Undo(); });
  mazeMenu->addSeparator();
  createMenu_ = mazeMenu->addMenu(tr("作成"));
  for (const DimensionItem& item : DimensionItems) BuildDimensionMenu(createMenu_, tr(item.caption), item.dimension);

  QMenu* otherMenu = menuBar()->addMenu(tr("その他"));
  positionStripAction_ = otherMenu->addAction(tr("座標を見る"));
  positionStripAction_->setShortcut(FixedShortcut(FixedUse::PositionStrip));
  positionStripAction_->setCheckable(true);
  positionStripAction_->setChecked(true);
  sharedActions_ << positionStripAction_;
  connect(positionStripAction_, &QAction::triggered, this, [this] {
    positionStripAction_->setChecked(
        !positionStripAction_->isChecked());  // the check follows the strip once it has moved
    Run([this] { TogglePositionStrip(); });
  });
  otherMenu->addSeparator();
  connect(otherMenu->addAction(tr("ランキング表")), &QAction::triggered, this,
          [this] { Run([this] { game_->OpenRankingTable(); }); });
  mapAction_ = otherMenu->addAction(tr("地図"));
  connect(mapAction_, &QAction::triggered, this, [this] { ShowMap(); });
  markAction_ = otherMenu->addAction(tr("印をつける・消す"));
  connect(markAction_, &QAction::triggered, this, [this] {
    if (game_ && !sequence_) game_->ToggleMarkHere();
  });
  sharedActions_ << mapAction_ << markAction_;

  QMenu* settingsMenu = menuBar()->addMenu(tr("設定"));
  for (int i = 0; i < 8; ++i) {
    animationActions_[i] = settingsMenu->addAction(tr(AnimationCaptions[i]));
    animationActions_[i]->setCheckable(true);
    connect(animationActions_[i], &QAction::triggered, this,
            [this, i] { Run([this, i] { game_->SetAnimation(AnimationSetting::FromMenuItem(i)); }); });
  }
  settingsMenu->addSeparator();
  musicAction_ = settingsMenu->addAction(tr("音楽"));
  musicAction_->setCheckable(true);
  musicAction_->setChecked(true);
  connect(musicAction_, &QAction::triggered, this, [this](bool on) {
    if (game_) game_->SetMusicOn(on);
  });
  effectsAction_ = settingsMenu->addAction(tr("効果音"));
  effectsAction_->setCheckable(true);
  effectsAction_->setChecked(true);
  connect(effectsAction_, &QAction::triggered, this, [this](bool on) {
    if (game_) game_->SetEffectsOn(on);
  });
  goalHintAction_ = settingsMenu->addAction(tr("ゴールの方向"));
  goalHintAction_->setCheckable(true);
  connect(goalHintAction_, &QAction::triggered, this, [this](bool on) {
    if (game_) game_->SetGoalHint(on);
  });
  BuildPaletteMenu(settingsMenu);
  settingsMenu->addSeparator();
  connect(settingsMenu->addAction(tr("キー設定…")), &QAction::triggered, this,
          [this] { Run([this] { OpenKeyDialog(); }); });
  BuildLanguageMenu(settingsMenu);

  QMenu* helpMenu = menuBar()->addMenu(tr("ヘルプ"));
  connect(helpMenu->addAction(tr("ヘルプ", "the item that opens the help page")), &QAction::triggered, this,
          [this] { Run([this] { game_->OpenHelp(); }); });
  helpMenu->addSeparator();
  connect(helpMenu->addAction(tr("バージョン情報")), &QAction::triggered, this,
          [this] { Run([this] { ShowAbout(); }); });
}

// Opening a dimension's menu selects that dimension; its items build a figure or a random maze.
QMenu* GameWindow::BuildDimensionMenu(QMenu* parent, const QString& caption, Dimension dimension) {
  QMenu* m = parent->addMenu(caption);
  connect(m, &QMenu::aboutToShow, this, [this, dimension] {
    if (game_) game_->SelectDimension(dimension);
  });
  QMenu* figures = m->addMenu(tr("図形"));
  for (const auto& [text, figure] : {std::pair{QT_TRANSLATE_NOOP("orvane::GameWindow", "ブランク"), Figure::Blank},
                                     std::pair{QT_TRANSLATE_NOOP("orvane::GameWindow", "球"), Figure::Circle}})
    connect(figures->addAction(tr(text)), &QAction::triggered, this,
            [this, figure] { Run([this, figure] { game_->NewFigure(figure); }); });
  for (int g = 0; g < GradeCount; ++g) {
    const Grade grade = static_cast<Grade>(g);
    const QString caption = QCoreApplication::translate(ListContext, GradeCaptions[GradeIndex(grade)]);
    connect(m->addAction(caption), &QAction::triggered, this,
            [this, grade] { Run([this, grade] { game_->NewRandomMaze(grade); }); });
  }
  return m;
}

// Each language is named in its own words, the same in either. The choice is kept for the next
// start: the windows' texts are made once, in the language the run began with.
void GameWindow::BuildLanguageMenu(QMenu* settingsMenu) {
  QMenu* languages = settingsMenu->addMenu(tr("言語 (Language)"));
  auto* group = new QActionGroup(languages);
  const std::pair<const char*, Language> choices[2] = {{"日本語", Language::Japanese}, {"English", Language::English}};
  for (size_t i = 0; i < languageActions_.size(); ++i) {
    const auto [name, language] = choices[i];
    languageActions_[i] = languages->addAction(QString::fromUtf8(name));
    languageActions_[i]->setCheckable(true);
    group->addAction(languageActions_[i]);
    connect(languageActions_[i], &QAction::triggered, this, [this, language] {
      chosenLanguage_ = language;
      if (game_) game_->SaveLanguage(LanguageCode(language));
      ShowLanguages();
    });
  }
  languages->addSeparator();
  languageNote_ = languages->addAction(tr("次の起動から切り替わります"));
  languageNote_->setEnabled(false);
  ShowLanguages();
}

void GameWindow::SetRunningLanguage(Language language) {
  runningLanguage_ = chosenLanguage_ = language;
  ShowLanguages();
}

// The tick is on the language in use until the player chooses the other one for the next start;
// what the settings file names does not matter here (--lang may have overruled it for this run).
void GameWindow::ShowLanguages() {
  if (!languageNote_) return;
  languageActions_[0]->setChecked(chosenLanguage_ == Language::Japanese);
  languageActions_[1]->setChecked(chosenLanguage_ == Language::English);
  languageNote_->setVisible(chosenLanguage_ != runningLanguage_);
}

// Like a move: the game starts it, the window paces its frames.
void GameWindow::Undo() {
  if (!game_ || sequence_) return;
  game_->Undo();
  StartFrames();
}

void GameWindow::SetMenus(const MenuState& menus) {
  for (int i = 0; i < 8; ++i) animationActions_[i]->setChecked(i == menus.animationChecked);
  repeatAction_->setEnabled(menus.repeatEnabled);
  createMenu_->setEnabled(menus.createEnabled);
  musicAction_->setChecked(menus.musicOn);
  effectsAction_->setChecked(menus.effectsOn);
  goalHintAction_->setChecked(menus.goalHintOn);
  for (int i = 0; i < PaletteCount; ++i) paletteActions_[i]->setChecked(i == menus.paletteChecked);
}

// 色: one of the palettes, checked like a radio button; it applies at once.
void GameWindow::BuildPaletteMenu(QMenu* settingsMenu) {
  QMenu* menu = settingsMenu->addMenu(tr("色"));
  auto* group = new QActionGroup(menu);
  for (int i = 0; i < PaletteCount; ++i) {
    paletteActions_[i] = group->addAction(tr(PaletteCaptions[i]));
    paletteActions_[i]->setCheckable(true);
    connect(paletteActions_[i], &QAction::triggered, this,
            [this, i] { Run([this, i] { game_->SetPalette(EveryPalette[i]); }); });
  }
  menu->addActions(group->actions());
}

void GameWindow::ShowMap() {
  if (!game_) return;
  if (!map_) {
    map_ = new MapWindow(*game_, this);
    map_->setWindowIcon(icon_);
    map_->addActions(sharedActions_);  // the game's shortcuts work while the map is active too
    addActions(map_->Keys());          // and the map's own while the game is
    map_->ShowKeys(keys_);
    map_->AddButtonFor(undoAction_, tr("一手戻る (Backspace)"));
  }
  map_->Present(*this, PanelOnScreen());
  KeepMapClearOfPanel();
}

// The map follows once the view's frame is on its way to the screen: a refresh waits for a paint
// of the view that is due, and then is posted, so it runs after the paint and its flush.
void GameWindow::MapChanged() {
  if (!map_ || !map_->isVisible()) return;
  if (view_->Painting() && view_->isVisible()) mapWaitsForView_ = true;
  else PostMapRefresh();
}

void GameWindow::PostMapRefresh() {
  if (std::exchange(mapRefreshPosted_, true)) return;
  QCoreApplication::postEvent(this, new QEvent(MapRefreshEvent()));
}

void GameWindow::ViewPainted() {
  if (std::exchange(mapWaitsForView_, false)) PostMapRefresh();
}

void GameWindow::customEvent(QEvent* event) {
  if (event->type() != MapRefreshEvent()) return;
  mapRefreshPosted_ = false;
  if (map_ && map_->isVisible()) map_->Refresh();
}

QAction* GameWindow::action(const QString& caption) const {
  for (QAction* a : findChildren<QAction*>())
    if (a->text() == caption) return a;
  return nullptr;
}

QMenu* GameWindow::menu(const QString& title) const {
  for (QMenu* m : findChildren<QMenu*>())
    if (m->title() == title) return m;
  return nullptr;
}

}  // namespace orvane
