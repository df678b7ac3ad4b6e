// The help page's running text in English. The words of the game's windows are quoted as its
// English translation has them.
#include "tools/assets/help_prose.h"

namespace orvane::assets {

// Returns the English running text as a function-local static, built on the first call and kept
// for the rest of the program. The fields follow HelpProse's order: lang "en", the title Head uses
// for <title> and <h1>, then eight raw HTML parts that HelpPageHtml places between its tables. The
// html delimiter ends each part only at )html", so quotes, parentheses and markup inside need no
// escaping. Each part ends on what its table belongs under: the keypad legend before the picture,
// the Menus heading before the menu table, the settings-file sentence before the file table.
const HelpProse& EnglishProse() {
  static const HelpProse prose{
      "en",
      "Orvane Help",
      R"html(<p>Orvane is a game in which you walk through mazes of two, three and four dimensions, seen through your own eyes. Space is a grid of cells along four axes, x, y, z and w. You stand in one cell and face one of eight directions (each axis, plus or minus). The screen shows the three-dimensional slice of the grid that holds three of your directions: ahead, left and up. Your fourth direction cannot be seen. In this game its two ways are called <b>ana</b> and <b>kata</b>, as up and down are the two ways of the vertical, and only words and colours on the screen tell you what lies there.</p>

<h2>What to do</h2>
<ul>
<li><b>Practice</b>: find your way to the goal of the maze. When you reach it, your time is shown; a new best time for the maze's dimension and difficulty puts your name in the best times.</li>
<li><b>Tower</b>: find the stairs on each floor and climb them, higher and higher.</li>
</ul>

<h2>Two ways to play</h2>
<p>The game starts with a small title window. Choose "Tower" (or press Enter) or "Practice". Closing the title window ends the game.</p>
<h3>Practice</h3>
<ul>
<li>You start in an empty four-dimensional box. Walk around freely to get used to the controls.</li>
<li>In the menu "Maze" → "New maze" → "2-D", "3-D" or "4-D", choose "Easy", "Medium", "Hard" or "Expert" to have a new maze built.</li>
<li>"Shapes" in the same place gives an "Empty box" and a "Ball" (a box with a solid ball in it) to roam in; neither has a goal.</li>
<li>The start is at 0,0,0,0 and the goal in the far corner (12,12,12,12 in four dimensions).</li>
<li>At the goal the music stops and your time is shown. The best time is kept for each dimension and difficulty (menu "View" → "Best times").</li>
</ul>
<h3>Tower</h3>
<ul>
<li>Every floor of the tower is a four-dimensional maze whose exit is a staircase. Step onto it and the game asks whether to climb.</li>
<li>The next floor starts where the stairs you climbed stood, and you keep facing the same way.</li>
<li>Each climb saves your progress in the file "tower"; choose "Tower" next time to go on from that floor. Progress within a floor is not saved.</li>
<li>A floor entered from the same cell is always the same maze. Something special waits at the stairs of floor 99.</li>
</ul>

<h2>Playing with the keypad</h2>
<p>The game is played on the numeric keypad (Num Lock on), or by clicking the buttons on the screen. The upper word on each key is what it does alone; <span class="mod">the coloured lower word</span> is what it does while Shift, Ctrl or Alt is held.</p>
)html",
      R"html(<p class="note">Keypad 1 and 3 do nothing. The digit keys of the main keyboard do nothing either, unless you give them to a move in "Keys…".</p>
<p>The keypad works with Num Lock off too: its keys printed with arrows and the like (Insert, ←, Clear, ...) act as the digits printed on them.</p>

<h2>Keyboards without a keypad (laptops)</h2>
<p>The letter and arrow keys of the main keyboard play as well. With Shift held they turn toward ana or kata, as the keypad does with Shift (Q and E roll the same with or without Shift). With Ctrl or Alt held they leave the game alone and serve the menu shortcuts (Ctrl+D and so on). Rest the mouse on a button on the screen to see its keys.</p>
)html",
      R"html(<h2>All the other keys</h2>
<p>Besides the moves, these keys work in the game. Those marked "yes" can be changed in "Settings" → "Keys…".</p>
)html",
      R"html(<h2>Gamepad</h2>
<p>Any controller that SDL knows as a game controller (Xbox, PlayStation and Switch Pro controllers and the like) plays the game as soon as it is plugged in, also in the middle of a game. The d-pad and the left stick do the same: the stick turns once each time you push it more than half way, and holding it does not repeat. Hold LT or RT and the turns and steps become their turns toward ana or kata, as Shift does on the keyboard. The buttons are named as on an Xbox controller (A is the lowest of the four buttons on the right). While a controller is attached, resting the mouse on a button on the screen shows its control too.</p>
)html",
      R"html(
<h2>The twelve turns</h2>
<p>A turn is a quarter turn in the plane of two of your four directions (ahead = x, left = y, up = z, ana = w). There are six planes, each with two ways to turn: twelve turns in all. The two buttons of a plane turn opposite ways, and pressing the same button four times brings you back to where you faced. You can always turn, even in front of a wall. "Ana" turns you to face ana, "Kata" to face kata. "L→Ana", "R→Ana", "U→Ana" and "D→Ana" turn your left side, right side, top or bottom toward ana, so that what lay ana of you is then on your left, on your right, above or below you. "Roll ◀" and "Roll ▶" roll you to the left and to the right about the way you face. "Keys…" names the turns in full: "Turn left", "Turn to face ana", "Turn left side to ana", "Turn top to ana" and so on.</p>
)html",
      R"html(
<h2>What the screen shows</h2>
<h3>Axes</h3>
<ul>
<li>The top line names the axis you face (for example "Facing +X").</li>
<li>Below it, "Around you:", the axes that lie up, left, right and down stand in the shape of a cross (at first up is +Z, left +Y, right −Y and down −Z).</li>
<li>The two coloured boxes below name the axes that lie ana (the upper box) and kata (the lower box), which you cannot see. Their colour tells what is in the next cell that way: black is an open cell, the wall colour a wall, and a mix of the wall colours (purple in practice) the goal or the stairs.</li>
</ul>
<h3>Coordinates and goal</h3>
<p>The strip along the bottom of the screen says "You are at" and the coordinates of your cell, x,y,z,w, counted from the start at 0,0,0,0. Beside it, "Goal:" gives the coordinates of the goal (the stairs in the tower; "none" in a shape). "View" → "Show coordinates" (Ctrl+D) slides the strip out and back. In a narrow window the words before your coordinates are left out.</p>
<h3>Map</h3>
<p>"View" → "Map" (Ctrl+M) opens a map window beside the game window (where there is no room beside it, wherever it hides the least of the game, smaller if it must be; at every display scale and in full screen (F11) it never covers the buttons and axes). The keys stay with the game: even after a click in the map window, the move keys and F5, F6, F11, Ctrl+D and Backspace play the game. The map draws the maze along the fixed axes x, y, z and w, with coordinates counted from the start as in the strip.</p>
<p>What the view shows goes on the map: a corridor up to the wall at its end, and the openings and walls to its sides, above and below, are on the map before you take a step. The cells next to you toward ana and kata, which the view never shows, go on it when you stand on or beside them.</p>
<ul>
<li><b>Nearby</b> (shown first in three and four dimensions): in the middle the slice through your cell, with your cell at its centre; it follows you step by step. Around it stand the next slices: z+1 above and z−1 below, and in four dimensions w−1 on the left and w+1 on the right. Within a slice x runs to the right and y up, so at the start, facing +x, the map's up is your left (+y) and the slice above is your up (+z). The slice you face has a yellow frame.</li>
<li><b>Whole map</b>: the whole maze, in cells large enough to read. In two dimensions one grid of 13×13 cells; in three dimensions the 13 slices of z in rows. In four dimensions the 13 slices of w in your z layer; the "◀ z −1" and "z +1 ▶" buttons under it show the other layers. Your slice has a yellow frame. The Tab key or the "Whole map" and "Nearby" buttons switch between the two.</li>
<li>A larger window draws larger cells. The mouse wheel and Ctrl++ / Ctrl+− zoom in and out, Ctrl+0 goes back to normal (from the game window too).</li>
</ul>
<p>Every kind of cell has a pattern as well as a colour, so you can tell them apart without the colours; the key under the map shows each one.</p>
<ul>
<li>Dark grey, plain: a cell you know nothing about yet.</li>
<li>Grey with a dot: a passage the view has shown. White, plain: a cell you have walked.</li>
<li>Blue, hatched: a wall the view has shown.</li>
<li>Orange, chequered: the goal. Orange with steps: the stairs in the tower. The strip shows where they are, so they are always drawn.</li>
<li>Yellow: your cell. The sign in it is the way you face: an arrow within the slice, ● for z+, ○ for z−, ◆ for w+ and ◇ for w−. The name of your slice says it too ("z=2 w=8 ◆ w+"), so nothing is written over a cell.</li>
<li>Purple dots: your own marks. The M key (or "View" → "Mark / unmark cell") marks your cell, a click marks the cell clicked; once more clears the mark. A mark on your own cell shows as a purple frame round it. Marks stay when you go back to the start (F5) and go with a new maze or floor.</li>
</ul>
<p>The "Around" figure to the right of or below the map shows the eight cells next to yours as you face them: ahead in the middle, up, down, left and right around it, back at the bottom left, ana and kata at the top and bottom right. Each box names its axis as the axes in the game window do (for example +X). A wall says "Wall"; an open cell gives the keys that take you there with the keys in force (for example "W" ahead, "A W" to the left, "⇧S W" toward kata, where ⇧ means Shift) and whether you have "Visited" it, "Seen" it (before you came here), or it is "Just seen" (known since you stepped here; the map already draws it as seen). The colours and patterns are the map's.</p>
<p>Under the map, "Steps N (shortest M)" counts your steps since the maze was made (bumps into walls and turns do not count) and the length of the shortest way from the start to the goal. At the goal or the stairs the count stays until the next maze. "Marks K" follows: the number of your marks. With "Settings" → "Show goal direction" on, how far the goal is and which ways, as you face it, is added: for example "Goal 8 cells away (4 ahead, 2 left, 2 ana)". In the "Around" figure a yellow frame marks the ways that start the shortest way to the goal the map allows: walls you have seen block it, cells you have not seen yet may be open, unless no route as short as the shortest one from the start could pass them; of two ways of one length, the one you have seen more of wins, and ways that stay equal are all framed. A dead end the map already shows is never framed, when the straight way is blocked the frame points round it, and in a part that cannot hold the shortest route it points back out. A framed line under the figure, for example "First look ⇧A → 11 cells not seen yet", names the turn in place (one key) whose view shows the most of that way that you have not seen yet, with its key. While it shows, the frames round the ways are thin and dashed: look first, then follow the frames. The view never shows the fourth direction, so a way that leaves along it stays a guess until you turn it into view. The line appears only when a turn shows at least two such cells, and until you have turned twice in one cell. Going back to the start (F5) keeps the map, the steps and the marks. You may close the map: it opens again in the same place and size.</p>
<h3>Undo</h3>
<p>Backspace (or "Maze" → "Undo", or the "Undo" button in the map window) takes back your last step or turn. It moves like any other move; a step taken back counts in the steps like any step (turns never count). Press it again to go further back. Going back to the start and a new maze forget the way back. It never touches your records: only reaching the goal clears a maze.</p>
<p><img src="map_en.png" alt="A floor of the tower with the nearby map" width="560"></p>
<p><img src="map_overview_en.png" alt="The whole map of a four-dimensional maze" width="560"></p>
<p><img src="map_3d.png" alt="A three-dimensional maze with the nearby map (the game in Japanese)" width="560"></p>
<h3>Time</h3>
<p>The clock under "Time" shows how long you have been in this maze (in the tower, on this floor), in minutes and seconds.</p>
<h3>Menus</h3>
)html",
      R"html(<h2>Colours</h2>
<p>"Settings" → "Colours" chooses the game's palette. It applies at once and is kept for later starts.</p>
<ul>
<li>Standard: the game's own colours. The colours this page names are these.</li>
<li>Colour-blind safe: colours that stay apart for protanopia, deuteranopia and tritanopia alike. In the view the walls are blue and the goal and stairs orange. On the map unknown cells, seen floor and cells you stood on are greys of different lightness and white, walls are sky blue, your cell is black with a yellow arrow and your marks are blue dots.</li>
<li>High contrast: white walls on black, and every text and mark stands out at least 7:1 from what it sits on. The goal and the stairs are orange, your cell is yellow and a mark is a dot in a black and a white ring.</li>
</ul>
<p>In every palette the kinds of cell on the map also differ by pattern (dot, stripes, chequers, steps).</p>

<h2>Language</h2>
<p>"Settings" → "Language" switches the game's words between "日本語" (Japanese) and "English". The tick shows the language in use. Your choice is saved in the settings file Orvane.ini as Language=ja or Language=en and takes effect the next time the game starts (the menu says so). To play one run in the other language, start the game as <code>orvane --lang en</code> or <code>orvane --lang ja</code>; the saved choice stays as it is. If the English translation (orvane_en.qm) is missing or damaged, the game says so and plays in Japanese. The Japanese help is orvane.html.</p>

<h2>Keys</h2>
<p>"Settings" → "Keys…" gives each move a key of your own: the moves of the 14 buttons on the screen, the map (Ctrl+M), marks (M) and full screen (F11). Double-click the move in the list (or select it and click "Change key"), then press the new key; Esc cancels. If another move already has that key, the dialog asks whether to swap the keys of the two moves (AZERTY players, for example, swap A and Q this way). A key that cannot be swapped, such as a menu's key, is refused, and the dialog says what uses it. A move's key cannot include Shift, Ctrl or Alt: Shift with it turns toward ana or kata, so the six turns toward ana or kata follow their move's key. This works with any key and any keyboard layout: if a move has the 1 key or the comma key, Shift+1 or Shift+comma makes its turn toward ana or kata, whatever character Shift types on your keyboard. "Restore defaults" brings back the keys this page lists. The keypad and Shift for the turns toward ana or kata keep working whatever keys you choose. Rest the mouse on a button to see the keys in force.</p>
<p>The default keys: the moves as in the tables "Playing with the keypad" and "Keyboards without a keypad" above; besides them Ctrl+M for the map, M for marks and F11 for full screen.</p>

<h2>The settings file</h2>
<p>The game keeps its settings and best times in the text file Orvane.ini. You rarely need to touch it, but it may be edited by hand while the game is closed:</p>
)html",
      R"html(<p>Where the files are: a game started from its build folder keeps Orvane.ini beside the program and the tower's progress file "tower" in the folder it was started from. An installed game keeps both in your data folder, ~/.local/share/Orvane (or $XDG_DATA_HOME/Orvane). A damaged file is kept aside as Orvane.ini.bad or tower.bad, and the game says so and starts a fresh one.</p>
<p>Bumping into a wall sounds "dom"; a step or a turn sounds "za".</p>
)html",
  };
  // The reference stays valid after the return because prose is static. The image names in the
  // text are relative, so a browser looks for them beside the page file; the mod and note classes
  // the text uses take their look from Style in help_page.cpp.
  return prose;
}

}  // namespace orvane::assets
