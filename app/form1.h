// The game window: view, control panel, position strip, overlays and menus. It forwards every
// event to the game object and shows what the game tells it through the GameWindow port.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/ranking_window.h"
#include "app/version_window.h"
#include "app/view_widget.h"
#include "flow/ending.h"
#include "platform/game_window.h"

namespace orvane {

class Game;
class QtCanvas;

// Implements the GameWindow port for the game: the GameWindow overrides below are how the game
// drives the window, while the menu and button handlers call into the game through game_. Several
// overrides dereference widgets and actions created by the Build methods, so those must have run
// first.
class Form1 : public QMainWindow, public GameWindow {
 public:
  Form1(QtCanvas& canvas, Shell& shell, const QIcon& icon);
  ~Form1() override;
  // game_ stays null until this is called; the menus' aboutToShow handlers check for null before
  // calling the game.
  void Attach(Game* game) { game_ = game; }

  // GameWindow
  void SetCaption(const std::string& text) override;
  std::string Caption() const override;
  void SetGoalLabel(const std::string& text) override;
  // texts fills the seven direction labels in order; swatch3 and swatch6 become the background
  // colours of labels 3 and 6, which get white text.
  void SetDirection(const std::array<std::string, 7>& texts, Rgb swatch3, Rgb swatch6) override;
  void SetPositionText(const std::string& text) override;
  // The width of the outer frame, window decoration included, converted from pixels to twips.
  int32_t OuterWidthTwips() const override;
  void SetClockText(const std::string& text) override;
  void SetClockRunning(bool running) override;
  void SetBusy(bool busy) override;
  void ShowClearPanel(const std::string& timeText) override;
  void HideClearPanel() override;
  void ShowRanking(const std::array<std::string, 12>& times, const std::array<std::string, 12>& names) override;
  // Returns false when no ranking window exists or it is hidden; otherwise brings it to the front
  // and gives it focus.
  bool RaiseRanking() override;
  void SetMenus(const MenuState& menus) override;
  void PlayEnding(std::function<void()> done) override;

  // For tests and the screenshot tool.
  QLabel* positionLabel() const { return lblZahyou_; }
  QLabel* goalLabel() const { return lblGoal_; }
  QLabel* goalCaption() const { return label6_; }
  QWidget* view() const { return picture1_; }
  QWidget* strip() const { return picture2_; }
  QWidget* clearPanel() const { return picClear_; }
  // Returns the first QAction child whose text equals caption, or nullptr. The three dimension
  // menus repeat the same figure and grade captions, so only one of those duplicates can be
  // reached this way.
  QAction* action(const QString& caption) const;
  void mnuHVarsion_Click();
  VersionWindow* versionWindow() const { return version_; }
  QMenu* menu(const QString& title) const;
  bool SequenceRunning() const { return sequence_; }
  RankingWindow* rankingWindow() const { return ranking_; }
  // Tests play the ending faster: 0.01 runs its minute in under a second.
  void SetEndingTimeScale(double scale) { endingTimeScale_ = scale; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPanel();
  void BuildStrip();
  void BuildOverlays();
  void BuildMenus();
  QMenu* BuildDimensionMenu(QMenu* parent, int dim);
  void Form_Resize();
  void CentreOverlays();
  void Run(const std::function<void()>& handler);  // a menu or button handler, after any animation
  void StartFrames();
  void mnuZahyou_Click();
  void SetInputBlocked(bool blocked);
  void LayOutEnding();
  // The next step of a running sequence (strip slide, ending), after a pause.
  void After(int ms, std::function<void()> step);
  void SlideStep(int step, bool hiding);
  // The sequence is shared so that each queued step's lambda keeps it alive until the next step
  // runs.
  void PlayEndingStep(std::shared_ptr<EndingSequence> sequence, std::function<void()> done);

  QtCanvas& canvas_;
  Shell& shell_;
  QIcon icon_;
  Game* game_ = nullptr;

  ViewWidget* picture1_ = nullptr;
  QWidget* picCon_ = nullptr;
  std::array<QPushButton*, 2> ahead_{};
  std::array<QPushButton*, 12> rot_{};
  std::array<QLabel*, 7> lblHoukou_{};
  QLabel* lbltime_ = nullptr;
  QWidget* picture2_ = nullptr;
  QLabel* lblZahyou_ = nullptr;
  QLabel* label6_ = nullptr;
  QLabel* lblGoal_ = nullptr;
  QFrame* line1_ = nullptr;
  QLabel* lblWait_ = nullptr;
  QWidget* picClear_ = nullptr;
  QWidget* picEnding_ = nullptr;
  QLabel* label4_ = nullptr;
  // Entry 0 is the template that LayOutEnding copies for the other ending lines, and entry 1 shows
  // the clear time. LayOutEnding grows the vector to EndingLineCount entries.
  std::vector<QLabel*> label5_;

  QAction* mnuFMRe_ = nullptr;
  QMenu* mnuFMJigen_ = nullptr;
  // One action per animation setting, indexed like AnimationCaptions; SetMenus decides which one
  // is checked.
  std::array<QAction*, 8> mnuAnimation_{};
  QAction* mnuZahyou_ = nullptr;

  // timer1_ is started and stopped by SetClockRunning.
  QTimer timer1_, timer2_, frameTimer_, sequenceTimer_;
  bool sequence_ = false;
  std::function<void()> nextStep_;
  double endingTimeScale_ = 1.0;
  // QPointer becomes null if the window is deleted, so ShowRanking recreates it and RaiseRanking
  // reports false.
  QPointer<RankingWindow> ranking_;
  QPointer<VersionWindow> version_;
};

}  // namespace orvane
