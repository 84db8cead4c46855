#pragma once
// The start-up benchmark's stopwatch (bench/startup.sh): with QUORVEL_PRINT_READY_PAINT=1 a
// program hands its window over once the window is ready, and the probe ends the program after
// the window's next paint, the moment the ready window is on the screen, printing that moment
// (seconds since 1970, to the microsecond) and the window's size: "1734505200.123456 1024x700".
// The benchmark's floor, a bare browser window, uses the same probe, so both programs are timed
// to the same event.
class QWidget;

namespace quorvel::ui {

bool readyPaintRequested();

// Repaints the ready window and ends the program after that paint (or the first one, when the
// window is not on the screen yet).
void printReadyPaintAndQuit(QWidget* window);

} // namespace quorvel::ui
