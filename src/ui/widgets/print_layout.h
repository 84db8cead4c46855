#pragma once
// How a report is laid out on paper, applied to the shown document only while it is printed or
// exported, so the report file and the edited document stay as they are:
//
// - the heading row of each worksheet (a table longer than a dozen rows; the heading is its
//   <thead>, or its first row when that holds no figure) is repeated at the top of every page
//   the worksheet runs onto;
// - no table row is cut across two pages;
// - the closing part of the report (everything after the last worksheet: interest table,
//   totals, fees, footer) is kept on one page, so that a total is never left alone on a page of
//   its own.
//
// printLayoutScript puts a laid-out copy of the document's body in place of the body shown;
// screenLayoutScript puts the shown body back as it was, edits included (the selection is not
// kept). Both run in the program's own script world; the second does nothing when the first did
// not run.
#include <QString>

namespace quorvel::ui {

QString printLayoutScript();
QString screenLayoutScript();

} // namespace quorvel::ui
