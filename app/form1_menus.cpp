// The game window's menu bar: captions, separators, check marks and shortcuts.
#include <QMenuBar>

#include "app/form1.h"
#include "flow/game.h"
#include "flow/grades.h"

namespace orvane {

namespace {
// Index i is both the position of mnuAnimation_[i] and the value passed to mnuAnimation_Click.
const char* const AnimationCaptions[8] = {"アニメーション無し", "1段階", "2段階", "4段階",
                                          "8段階", "16段階", "32段階", "64段階"};
// Indexed by dim - 1, with dim from 1 to 3.
const char* const DimensionCaptions[3] = {"2次元", "3次元", "4次元"};
}  // namespace

// Has to run before SetMenus, which dereferences mnuFMRe_, mnuFMJigen_ and every entry of
// mnuAnimation_.
void Form1::BuildMenus() {
  QMenu* mnuFile = menuBar()->addMenu("迷路");
  // Gives the game a chance to update menu state just before the menu opens.
  connect(mnuFile, &QMenu::aboutToShow, this, [this] { if (game_) game_->mnuFile_Click(); });
  QMenu* mnuFMake = mnuFile->addMenu("リスタート");
  QAction* start = mnuFMake->addAction("スタート地点に戻る");
  start->setShortcut(Qt::Key_F5);
  connect(start, &QAction::triggered, this, [this] { Run([this] { game_->mnuFMStart_Click(); }); });
  mnuFMRe_ = mnuFMake->addAction("同じ条件でもう一度");
  mnuFMRe_->setShortcut(Qt::Key_F6);
  connect(mnuFMRe_, &QAction::triggered, this, [this] { Run([this] { game_->mnuFMRe_Click(); }); });
  mnuFile->addSeparator();
  mnuFMJigen_ = mnuFile->addMenu("作成");
  for (int dim = 1; dim <= 3; ++dim) BuildDimensionMenu(mnuFMJigen_, dim);

  QMenu* mnuHelp = menuBar()->addMenu("その他");
  mnuZahyou_ = mnuHelp->addAction("座標を見る");
  mnuZahyou_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  mnuZahyou_->setCheckable(true);
  mnuZahyou_->setChecked(true);
  connect(mnuZahyou_, &QAction::triggered, this, [this] {
    // The action is checkable, so Qt has already flipped the check before triggered fires;
    // flipping it back keeps the old state while the slide runs.
    mnuZahyou_->setChecked(!mnuZahyou_->isChecked());  // the check follows the strip once it has moved
    Run([this] { mnuZahyou_Click(); });
  });
  mnuHelp->addSeparator();
  connect(mnuHelp->addAction("ランキング表"), &QAction::triggered, this,
          [this] { Run([this] { game_->mnuHRanking_Click(); }); });

  QMenu* mnuSettei = menuBar()->addMenu("設定");
  for (int i = 0; i < 8; ++i) {
    mnuAnimation_[i] = mnuSettei->addAction(AnimationCaptions[i]);
    mnuAnimation_[i]->setCheckable(true);
    connect(mnuAnimation_[i], &QAction::triggered, this,
            [this, i] { Run([this, i] { game_->mnuAnimation_Click(static_cast<int16_t>(i)); }); });
  }

  QMenu* mnuHelpM = menuBar()->addMenu("ヘルプ");
  connect(mnuHelpM->addAction("ヘルプ"), &QAction::triggered, this, [this] { Run([this] { game_->mnuHHelp_Click(); }); });
  mnuHelpM->addSeparator();
  connect(mnuHelpM->addAction("バージョン情報"), &QAction::triggered, this, [this] { Run([this] { mnuHVarsion_Click(); }); });
}

QMenu* Form1::BuildDimensionMenu(QMenu* parent, int dim) {
  QMenu* m = parent->addMenu(DimensionCaptions[dim - 1]);
  // Tells the game which dimension (1 to 3) is about to open, before the submenu is shown.
  connect(m, &QMenu::aboutToShow, this, [this, dim] { if (game_) game_->mnuFMJJigen_Click(static_cast<int16_t>(dim)); });
  QMenu* figures = m->addMenu("図形");
  // Two figure actions pass 0 or 1 to mnuFZZukei_Click. Each dimension menu adds its own pair.
  for (int i = 0; i < 2; ++i)
    connect(figures->addAction(i == 0 ? "ブランク" : "球"), &QAction::triggered, this,
            [this, i] { Run([this, i] { game_->mnuFZZukei_Click(static_cast<int16_t>(i)); }); });
  // g runs from 1 to 4 and picks GradeCaptions[g - 1]; the same g is passed to mnuFMMake_Click.
  for (int g = 1; g <= 4; ++g)
    connect(m->addAction(GradeCaptions[g - 1]), &QAction::triggered, this,
            [this, g] { Run([this, g] { game_->mnuFMMake_Click(static_cast<int16_t>(g)); }); });
  return m;
}

void Form1::SetMenus(const MenuState& menus) {
  // The actions are not in an exclusive group, so this sets every check explicitly. If
  // animationChecked is outside 0 to 7, none of them ends up checked.
  for (int i = 0; i < 8; ++i) mnuAnimation_[i]->setChecked(i == menus.animationChecked);
  mnuFMRe_->setEnabled(menus.repeatEnabled);
  mnuFMJigen_->setEnabled(menus.createEnabled);
}

QAction* Form1::action(const QString& caption) const {
  for (QAction* a : findChildren<QAction*>())
    if (a->text() == caption) return a;
  return nullptr;
}

// Like action(), this is a linear search over all child menus and returns the first match or
// nullptr.
QMenu* Form1::menu(const QString& title) const {
  for (QMenu* m : findChildren<QMenu*>())
    if (m->title() == title) return m;
  return nullptr;
}

}  // namespace orvane
