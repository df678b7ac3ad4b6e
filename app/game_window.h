// The game window: view, control panel, position strip, overlays and menus. It forwards every
// event to the game object and shows what the game tells it through the GameDisplay port.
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

#include "app/about_window.h"
#include "app/frame_pacer.h"
#include "app/help_window.h"
#include "app/key_events.h"
#include "app/language.h"
#include "app/map_window.h"
#include "app/ranking_window.h"
#include "app/view_widget.h"
#include "flow/ending.h"
#include "platform/game_display.h"
#include "play/gamepad_map.h"
#include "play/key_bindings.h"
#include "play/moves.h"
#include "world/maze_kind.h"

namespace orvane {

class Game;
class QtCanvas;

class GameWindow : public QMainWindow, public GameDisplay {
  Q_OBJECT

 public:
  GameWindow(QtCanvas& canvas, Shell& shell, const QIcon& icon);
  ~GameWindow() override;
  void Attach(Game* game) { game_ = game; }
  // The sound side says the tune stopped (on this thread, through the event queue): a tune that
  // played to its end starts again.
  void TuneEnded();
  // The keys and the language the game's settings file holds, once the game has opened it.
  void TakeStoredSettings();
  // The language this run speaks: the 言語 menu checks it until the player chooses the other,
  // which is kept for the next start, and says so.
  void SetRunningLanguage(Language language);
  // The window's icon, and that of the windows it opens from now on.
  void SetIcon(const QIcon& icon);

  // GameDisplay
  void SetCaption(const std::string& text) override;
  void SetGoalLabel(const std::string& text) override;
  void SetDirectionLabels(const std::array<std::string, 7>& texts, Rgb swatch3, Rgb swatch6) override;
  void SetPositionText(const std::string& text) override;
  void SetClockText(const std::string& text) override;
  void SetClockRunning(bool running) override;
  void SetBusy(bool busy) override;
  void ShowClearPanel(const std::string& timeText) override;
  void HideClearPanel() override;
  void ShowRanking(const std::array<std::string, 12>& times, const std::array<std::string, 12>& names) override;
  bool RaiseRanking() override;
  void SetMenus(const MenuState& menus) override;
  void PlayEnding(std::function<void()> done) override;
  void ShowHelpPage(const std::string& path) override;
  void MapChanged() override;

  // For tests and the screenshot tool.
  QLabel* positionLabel() const { return positionLabel_; }
  QLabel* goalCaption() const { return goalCaption_; }
  QWidget* view() const { return view_; }
  const QtCanvas& canvas() const { return canvas_; }
  QWidget* strip() const { return positionStrip_; }
  QWidget* clearPanel() const { return clearPanel_; }
  QAction* action(const QString& caption) const;
  void ShowAbout();
  AboutWindow* aboutWindow() const { return about_; }
  QMenu* menu(const QString& title) const;
  // The player's keys of the main keyboard: moves, shortcuts, tooltips and the map's legend.
  void UseKeys(const KeyBindings& keys);
  const KeyBindings& keys() const { return keys_; }
  // 設定 → キー設定…: the keys the player leaves in the dialog are used and kept.
  void OpenKeyDialog();
  // The keyboard layout that tells the keys of Shift's key events (tests name one; the game reads
  // the display's when it first needs it).
  void UseKeyboardLayout(std::unique_ptr<KeyboardLayout> layout);
  // Uses the keys and saves them in the settings file, when they changed.
  void KeepKeys(const KeyBindings& keys);
  // For tests: the tooltip of the button of this move.
  QString MoveButtonTip(const Move& move) const;
  bool SequenceRunning() const { return sequence_; }
  RankingWindow* rankingWindow() const { return ranking_; }
  HelpWindow* helpWindow() const { return help_; }
  // F11; Escape leaves full screen too.
  void ToggleFullScreen();
  MapWindow* mapWindow() const { return map_; }
  void ShowMap();
  // Tests play the ending faster: 0.01 runs its minute in under a second.
  void SetEndingTimeScale(double scale) { endingTimeScale_ = scale; }
  // Tests play moves and the strip's slide faster too: 0.01 runs a 64-frame step in about 11 ms.
  void SetFrameTimeScale(double scale) { pacer_.SetTimeScale(scale); }
  // A controller's move or command, taken as its key would be; while a box is open only Start
  // acts, answering it with its default button.
  void Obey(const PadOrder& order);
  // Whether a controller is attached: the buttons' tooltips name its controls too.
  void SetGamepadAttached(bool attached);

 signals:
  // The clock's tick, once a second: who needs to look now and then looks then, not on a timer
  // of its own.
  void secondPassed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void customEvent(QEvent* event) override;
  static QEvent::Type MapRefreshEvent();
  void PostMapRefresh();
  void Undo();
  QRect PanelOnScreen() const;
  void KeepMapClearOfPanel();
  void ViewPainted();
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPanel();
  void BuildStrip();
  void BuildOverlays();
  void BuildMenus();
  QMenu* BuildDimensionMenu(QMenu* parent, const QString& caption, Dimension dimension);
  void BuildLanguageMenu(QMenu* settingsMenu);
  void BuildPaletteMenu(QMenu* settingsMenu);
  void ShowLanguages();
  QPushButton* MoveButton(const Move& move) const;
  void ArrangeControls();
  void CentreOverlays();
  void ResizeCanvasToDevicePixels();
  void FitOnceFramed();
  void Run(const std::function<void()>& handler);  // a menu handler, after any animation
  void Submit(const Move& move);
  // The position read-out, with "現在地は " where the layout is wide.
  void ShowPosition();
  void StartFrames();
  void ShowDueFrame();
  void ScheduleFrame();
  void TogglePositionStrip();
  void SetInputBlocked(bool blocked);
  void LayOutEnding();
  // The next step of a running sequence (strip slide, ending), after a pause.
  void After(int ms, std::function<void()> step);
  void SlideStep(int step, bool hiding);
  void PlayEndingStep(std::shared_ptr<EndingSequence> sequence, std::function<void()> done);

  QtCanvas& canvas_;
  Shell& shell_;
  QIcon icon_;
  Game* game_ = nullptr;

  ViewWidget* view_ = nullptr;
  QWidget* controlPanel_ = nullptr;
  std::array<QPushButton*, 2> stepButtons_{};
  std::array<QPushButton*, 12> turnButtons_{};
  std::array<QLabel*, 7> directionLabels_{};
  QLabel* clockLabel_ = nullptr;
  QWidget* positionStrip_ = nullptr;
  QLabel* positionLabel_ = nullptr;
  QLabel* goalCaption_ = nullptr;
  QLabel* goalLabel_ = nullptr;
  std::string positionText_;
  bool positionPrefixed_ = true;
  QFrame* menuRule_ = nullptr;
  QLabel* waitNotice_ = nullptr;
  QWidget* clearPanel_ = nullptr;
  QWidget* clearText_ = nullptr;
  QLabel* clearTitle_ = nullptr;
  std::vector<QLabel*> clearLines_;

  QAction* returnAction_ = nullptr;
  QAction* repeatAction_ = nullptr;
  QMenu* createMenu_ = nullptr;
  std::array<QAction*, 8> animationActions_{};
  QAction* positionStripAction_ = nullptr;
  QAction* mapAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* markAction_ = nullptr;
  QAction* fullScreenAction_ = nullptr;
  KeyBindings keys_ = DefaultKeyBindings();
  bool padAttached_ = false;
  std::unique_ptr<PhysicalKeys> physicalKeys_ = std::make_unique<PhysicalKeys>();
  std::array<QAction*, 2> languageActions_{};  // 日本語, English
  QAction* languageNote_ = nullptr;            // says the change waits for the next start
  Language runningLanguage_ = Language::Japanese;
  Language chosenLanguage_ = Language::Japanese;  // for the next start

  // Children of the window, so a look at its timers finds them.
  QTimer clockTimer_{this}, frameTimer_{this}, sequenceTimer_{this};
  FramePacer pacer_;
  bool sequence_ = false;
  std::function<void()> nextStep_;
  double endingTimeScale_ = 1.0;
  bool placedOnScreen_ = false;
  bool awaitingFrame_ = false;  // shown, but not yet framed by the window manager
  QRect geometryBeforeFullScreen_;
  QPointer<RankingWindow> ranking_;
  QPointer<AboutWindow> about_;
  QPointer<HelpWindow> help_;
  QAction* musicAction_ = nullptr;
  QAction* effectsAction_ = nullptr;
  QAction* goalHintAction_ = nullptr;
  std::array<QAction*, std::size(EveryPalette)> paletteActions_{};
  QList<QAction*> sharedActions_;  // shortcuts that act on the game from the map window too
  MapWindow* map_ = nullptr;
  bool mapWaitsForView_ = false;  // the map refreshes after the view's next paint
  bool mapRefreshPosted_ =
      false;  // a refresh of the map is on its way       // made on first use, kept (hidden when closed) for the session
};

}  // namespace orvane
