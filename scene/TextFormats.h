// Date and number text as the schedule file, the viewer's texts and the report write them.
// The short date format is fixed to "dd/mm/yyyy" with "/" and the decimal separator to ",";
// nothing here depends on the process locale.
#pragma once

#include <string>
#include <string_view>

#include "Values.h"

// 01/05/2015, the viewer's reference date.
inline constexpr TDateTime kReferenceDate = 42125.0;

// The days of a month (1..12) of a year, 29 for February in leap years.
int DaysInMonth(int year, int month);
// Year 1..9999, month 1..12, day within the month. False leaves date alone.
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
// 0 (30/12/1899) when the date is not a calendar date.
TDateTime EncodeDate(int year, int month, int day);
// The calendar day of a date value; the time of day is ignored (the whole part counts, toward zero).
void DecodeDate(TDateTime date, int& year, int& month, int& day);
// "dd/mm/yyyy"; the year has at least four digits.
std::string FormatDate(TDateTime date);

// The year of the system clock (local time).
int CurrentYear();

// A date in the short date format, 0 when the text is not a valid date:
//   blanks, day, '/', month, and optionally '/' and year, then optionally one more '/', then
//   blanks, nothing else; blanks (spaces) may stand before every number and separator.
//   A number is read digit by digit and stops after the digit that brings it to 1000 or more;
//   digits left over make the text invalid. A missing year is currentYear; a year of one or two
//   digits (leading zeros count) lies in [currentYear - 50, currentYear + 49].
TDateTime ParseDate(std::string_view text, int currentYear);

// A decimal number, 0 when invalid: blanks, optional sign, a non-empty run of digits holding at
// most one ',' anywhere, optional exponent (E or e, optional sign, digits), blanks, nothing else.
// '.' and thousands separators are invalid; so is a value beyond the range of a 32-bit float.
float ParseNumber(std::string_view text);
// The same rule, telling a valid "0" from invalid text; false leaves number alone.
bool TryParseNumber(std::string_view text, float& number);

// Shortest general form with ',' as decimal separator and no thousands separators, rounded to
// significantDigits (1..17). Plain digits when the decimal exponent e of the rounded value lies
// in -5 <= e < significantDigits ("1234,5", "0,001"); otherwise mantissa and exponent, the
// exponent without '+' or leading zeros ("1,2345678E10", "1E-7"). "NAN", "INF", "-INF".
std::string FormatGeneral(double value, int significantDigits = 7);
