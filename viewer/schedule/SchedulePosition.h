// The schedule position: the date the planner looks at the works on (the window's ReportDate),
// where it starts when the scene is loaded, how the four steps move it, and the text Label3 shows.
// Plain functions on date values (days since 30/12/1899).
#pragma once

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

#include "Values.h"

class T3DObject;

// The steps of the time-step menu, in days; the monthly one moves by a calendar month.
inline constexpr int kStepDaily = 1;
inline constexpr int kStepTenDays = 10;
inline constexpr int kStepFortnight = 15;
inline constexpr int kStepMonthly = 30;

// Playback's paces, in milliseconds per step; at the normal one the demo's works play in about 20 s.
inline constexpr int kPaceFast = 200;
inline constexpr int kPaceNormal = 400;
inline constexpr int kPaceSlow = 1000;

// The dates the position may take: those the report dialog's date field accepts,
// 01/01/1900 to 31/12/9999. A step that would leave them stops at the bound.
TDateTime FirstSchedulePosition();
TDateTime LastSchedulePosition();
TDateTime ClampedSchedulePosition(TDateTime date);

// The first day of the month of the earliest planned start. A start equal to the reference date
// (an object without a schedule line) or 0 (no valid date) counts as no date; with no dated
// object the position is the reference date itself.
TDateTime StartSchedulePosition(const std::vector<std::unique_ptr<T3DObject>>& objects,
                                TDateTime referenceDate);

// The position moved by one step forward (direction > 0) or back. The monthly step goes to the
// anchor day of the next month (the position's own day when anchorDay is 0), or to the month's last
// day when the month is shorter: from 31/01 with anchor 31, 29/02, then 31/03.
TDateTime StepSchedulePosition(TDateTime position, int stepDays, int direction, int anchorDay = 0);

// A date typed whole as "dd/mm/yyyy" (blanks around it allowed), read as typed: a date that does
// not exist is refused, never moved to a day that does.
enum class TTypedDate { Valid, Incomplete, DoesNotExist, OutOfRange };
TTypedDate ReadTypedDate(const QString& text, TDateTime& date);
// The message for a refused date, naming the dates accepted; empty for Valid.
QString TypedDateProblem(TTypedDate reading, const QString& text, TDateTime first = FirstSchedulePosition(),
                         TDateTime last = LastSchedulePosition());

// "Cronograma: Posição da Obra em dd/mm/yyyy", Label3's text once a position exists.
QString SchedulePositionText(TDateTime position);

// Date values and the calendar dates of Qt's date fields; whole days only.
TDateTime DateTimeFromQDate(QDate date);
QDate QDateFromDateTime(TDateTime date);
