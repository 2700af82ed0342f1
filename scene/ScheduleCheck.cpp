/*
 * Builds a Portuguese report that checks a schedule text against a scene's objects, reading each
 * line as the binding reads it. CheckSchedule indexes object names both exactly and case-folded
 * with trailing blanks dropped, then sends each non-blank line through ReadScheduleLine. A key
 * that matches no object lands in noObject or nearMatch, and every keyed line's fields go to
 * checkFields and checkOrder, which append rows to one shared TRows. A second pass lists objects
 * without a line, collecting their template lines, and keys with several lines. section writes
 * each non-empty list, and ProblemCount adds up all rows plus one for an encoding note.
 */
#include "ScheduleCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "Cp1252.h"
#include "ScheduleBinding.h"
#include "ScheduleLine.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

// "1 objeto", "2 objetos".
std::string counted(std::size_t count, const char* one, const char* many) {
    // Only a count of exactly 1 takes the singular: counted(0, "objeto", "objetos") gives "0
    // objetos".
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

constexpr std::size_t kRowsShown = 100;       // per section; a binary file could give thousands
constexpr std::size_t kQuotedWidth = 60;      // characters of a quoted text before "…"
constexpr std::size_t kLineNumbersShown = 10; // of one name's lines

// Windows-1252 upper case letters to lower case, accented ones included. 0xD7 is '×', no letter;
// 'ß' (0xDF) has no capital in the code page, and 0xFF is the small of 'Ÿ' (0x9F).
unsigned char foldCase(unsigned char c) {
    // A to Z and 0xC0 to 0xDE except 0xD7 move up by 0x20, so 0xC9 becomes 0xE9; the three bytes
    // of the next line move up by 0x10.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10); // Š Œ Ž
    if (c == 0x9F) return 0xFF;                                                           // Ÿ
    return c;
}

// Trailing spaces and tabs go before folding, so "Pilar " and "pilar" share a loose name; leading
// blanks are kept and still make names differ.
std::string looseName(std::string_view name) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.remove_suffix(1);
    std::string loose(name);
    for (char& c : loose)
        c = static_cast<char>(foldCase(static_cast<unsigned char>(c)));
    return loose;
}

// True for the empty text as well, so empty lines and empty fields count as blank.
bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Bytes a reader cannot see in a dialog: controls, DEL, the five bytes Windows-1252 leaves
// undefined, and the no-break and soft hyphen that look like a blank or nothing.
bool invisible(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D ||
           c == 0xA0 || c == 0xAD;
}

// In quotes, invisible bytes as "\xNN", shortened with "…". Built piece by piece: GCC 12 at -O3
// warns falsely (-Wrestrict) on a literal plus a temporary.
std::string quotedText(std::string_view cp1252) {
    std::string text(1, '"');
    std::size_t width = 0;
    for (const char c : cp1252) {
        const auto byte = static_cast<unsigned char>(c);
        // An invisible byte takes four columns as \xNN, any other byte one. The cut comes before
        // the first byte that would pass kQuotedWidth, so at most 60 columns are shown before the
        // ellipsis.
        const std::size_t shown = invisible(byte) ? 4 : 1;
        if (width + shown > kQuotedWidth) {
            text += "…";
            break;
        }
        width += shown;
        if (invisible(byte)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        } else {
            // Windows-1252 gives each byte one character, so converting byte by byte yields the
            // same text as converting the whole.
            text += Cp1252ToUtf8(std::string_view(&c, 1));
        }
    }
    text += '"';
    return text;
}

const char* fieldName(int number) {
    static const char* const kNames[] = {"início previsto",   "término previsto", "início real",
                                         "término real",      "situação",         "quantidade",
                                         "segunda quantidade"};
    // Field 1 is the name, so callers pass 2 to 8, and number - 2 indexes the seven names.
    return kNames[number - 2];
}

std::string field(int number) {
    return "o campo " + std::to_string(number) + " (" + fieldName(number) + ")";
}

// "o campo 8 (segunda quantidade)" or "os campos 4 a 8 (início real, ..., segunda quantidade)"
std::string fields(int first, int last) {
    // For example fields(4, 5) gives "os campos 4 a 5 (início real, término real)".
    if (first == last) return field(first);
    std::string text = "os campos " + std::to_string(first) + " a " + std::to_string(last) + " (";
    for (int number = first; number <= last; ++number) {
        if (number > first) text += ", ";
        text += fieldName(number);
    }
    return text + ")";
}

// One line about the file's encoding when it is not Windows-1252 text; empty when it is.
std::string encodingNote(std::string_view bytes) {
    // The order matters: a UTF-16 byte-order mark first, then any zero byte (which UTF-16 text
    // without a mark would also contain), then the UTF-8 mark, then high bytes that form valid
    // UTF-8. Plain ASCII gets no note, since it reads the same in every one of these encodings.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return "O arquivo está gravado em UTF-16 (Unicode): grave-o como CSV em Windows-1252 (ANSI) para que "
               "as linhas possam ser lidas.";
    if (bytes.find('\0') != std::string_view::npos)
        return "O arquivo não parece ser texto (tem bytes nulos): grave o cronograma como CSV separado por "
               "ponto e vírgula, em Windows-1252 (ANSI).";
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return "O arquivo está gravado em UTF-8 (começa com a marca BOM): grave-o como Windows-1252 (ANSI) "
               "para que o nome da primeira linha e os nomes com acentos coincidam com os objetos.";
    const bool high = std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    if (high && IsUtf8(bytes))
        return "O arquivo parece estar gravado em UTF-8: grave-o como Windows-1252 (ANSI) para que os nomes "
               "com acentos coincidam com os objetos.";
    return {};
}

// Why a date field the binding reads as no date holds none: a date among other text, or no date.
std::string notADate(std::string_view text, int currentYear) {
    // Scans runs of digits and slashes. The first run ParseDate accepts shows that a date sits
    // among other text; if only spaces, tabs or 0xA0 surround it, the reason names those. With no
    // accepted run the field simply holds no date.
    const auto isDatePart = [](char c) { return (c >= '0' && c <= '9') || c == '/'; };
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && !isDatePart(text[start]))
            ++start;
        std::size_t end = start;
        while (end < text.size() && isDatePart(text[end]))
            ++end;
        if (end > start && ParseDate(text.substr(start, end - start), currentYear) != 0) {
            std::string around(text.substr(0, start));
            around += text.substr(end);
            return around.find_first_not_of(" \t\xA0") == std::string::npos
                       ? " não é lido como data: há tabulação ou espaço especial junto da data"
                       : " não é lido como data: há outro texto junto da data";
        }
        start = end;
    }
    return " não é uma data";
}

// Whether the limit leaves the binding a value other than the whole field's.
bool limitChanges(int number, const TScheduleField& f, int currentYear) {
    // Fields 2 to 5 are dates, 6 is the status, where only the first byte is compared, and 7 and 8
    // are numbers; a cut that leaves the parsed value as it was goes unreported.
    if (number <= 5) return ParseDate(f.Text, currentYear) != ParseDate(f.Whole, currentYear);
    if (number == 6) return f.Text.substr(0, 1) != f.Whole.substr(0, 1);
    return ParseNumber(f.Text) != ParseNumber(f.Whole);
}

struct TRows {
    std::vector<std::string> shortLines, tooLong, badDates, badQuantities, extraFields, backwards;
};

// What the binding drops, or reads as empty or zero, of the fields of one line.
void checkFields(const TScheduleLine& line, const std::string& where, int currentYear, TRows& rows) {
    // FieldCount can pass kScheduleFieldCount, hence the cap. A line with 5 fields gives "faltam
    // os campos 6 a 8 (...)", and one with 7 gives "falta o campo 8 (...)".
    const int present = std::min(line.FieldCount, kScheduleFieldCount);
    if (present < kScheduleFieldCount)
        rows.shortLines.push_back(where + (present + 1 == kScheduleFieldCount ? "falta " : "faltam ") +
                                  fields(present + 1, kScheduleFieldCount));

    // firstOverLimit is the first field, from 2 up, that is Cut or Lost; a row is added only when
    // at least one such field changes value.
    int firstOverLimit = 0;
    bool changed = false;
    for (int number = 2; number <= present; ++number) {
        const TScheduleField& f = line.Field(number);
        if (f.Fate != TFieldFate::Cut && f.Fate != TFieldFate::Lost) continue;
        if (firstOverLimit == 0) firstOverLimit = number;
        changed = changed || limitChanges(number, f, currentYear);
    }
    if (changed) {
        std::string row =
            where + "a linha tem " + std::to_string(line.LengthAfterName) + " caracteres depois do nome; ";
        const TScheduleField& last = line.Field(kScheduleFieldCount);
        float whole = 0;
        // When only field 8 is over the limit and was cut rather than lost, the row gives the
        // value it keeps and, when the whole field parses, the value it would have had. Otherwise
        // every field from the first over the limit to the last present one is said to stay empty.
        if (firstOverLimit == kScheduleFieldCount && last.Fate == TFieldFate::Cut) {
            row += field(kScheduleFieldCount) + " é cortado e vale " + FormatGeneral(ParseNumber(last.Text));
            if (TryParseNumber(last.Whole, whole)) row += " em vez de " + FormatGeneral(whole);
        } else {
            row += fields(firstOverLimit, present) + (firstOverLimit == present ? " fica" : " ficam") +
                   " sem valor";
        }
        rows.tooLong.push_back(row);
    }

    // Only fields read in full are checked. An empty planned date (fields 2 and 3) is a row, an
    // empty actual date is not, and text that ParseDate reads as 0 is quoted with notADate's
    // reason.
    for (int number = 2; number <= 5; ++number) {
        const TScheduleField& f = line.Field(number);
        if (f.Fate != TFieldFate::Read) continue; // missing or over the limit: reported above
        if (blank(f.Text)) {
            if (number <= 3) rows.badDates.push_back(where + field(number) + " está vazio");
        } else if (ParseDate(f.Text, currentYear) == 0) {
            rows.badDates.push_back(where + field(number) + " " + quotedText(f.Text) +
                                    notADate(f.Text, currentYear));
        }
    }

    // Quantities are judged on the whole field, past any cut. A Joined field is worth 0 because of
    // the ';' after it, as the row says, so it is reported only when its number would not have
    // been 0.
    for (int number : {7, 8}) {
        const TScheduleField& f = line.Field(number);
        float value = 0;
        if (f.Fate == TFieldFate::Missing || f.Fate == TFieldFate::Lost || blank(f.Whole)) continue;
        if (!TryParseNumber(f.Whole, value))
            rows.badQuantities.push_back(where + field(number) + " " + quotedText(f.Whole) +
                                         " não é um número");
        else if (f.Fate == TFieldFate::Joined && value != 0)
            rows.extraFields.push_back(where + "a linha tem " + std::to_string(line.FieldCount) +
                                       " campos, e " + field(number) + " " + quotedText(f.Whole) +
                                       " vale 0 por causa do \";\" depois dele");
    }
}

void checkOrder(const TScheduleValues& values, const std::string& where, TRows& rows) {
    // i = 0 checks the planned pair and i = 2 the actual pair, and only when both dates are set;
    // fieldName(i + 3) names the end, fieldName(i + 2) the start.
    for (int i : {0, 2})
        if (values.Dates[i] != 0 && values.Dates[i + 1] != 0 && values.Dates[i + 1] < values.Dates[i])
            rows.backwards.push_back(where + fieldName(i + 3) + " " + FormatDate(values.Dates[i + 1]) +
                                     " antes do " + fieldName(i + 2) + " " + FormatDate(values.Dates[i]));
}

// "heading (count):", or "heading (count) — note:" where the heading alone does not say what the
// binding does with the rows' fields.
void section(std::string& text, const char* heading, const std::vector<std::string>& rows,
             const char* note = nullptr) {
    // Empty lists add nothing; 130 rows show the first 100 and then "... e mais 30".
    if (rows.empty()) return;
    text += std::string(heading) + " (" + std::to_string(rows.size()) + ")";
    if (note) text += std::string(" — ") + note;
    text += ":\n";
    for (std::size_t i = 0; i < rows.size() && i < kRowsShown; ++i)
        text += "  " + rows[i] + "\n";
    if (rows.size() > kRowsShown) text += "  ... e mais " + std::to_string(rows.size() - kRowsShown) + "\n";
}

} // namespace

TScheduleCheck CheckSchedule(const std::vector<std::unique_ptr<T3DObject>>& objects,
                             std::string_view schedule, int currentYear) {
    const std::vector<std::string_view> lines = SplitScheduleLines(schedule);
    std::set<std::string, std::less<>> objectNames;
    // emplace keeps the first object for a loose name, so a near match names that object.
    std::unordered_map<std::string, std::string> looseObjects; // loose name -> object name
    for (const auto& object : objects) {
        if (!object) continue;
        objectNames.insert(object->Name);
        looseObjects.emplace(looseName(object->Name), object->Name);
    }
    // A line without ';' has the empty name: it only counts when an object has that name.
    const bool unnamedObject = objectNames.contains(std::string_view());

    // std::less<> lets a string_view key be looked up without a copy; the ordered map lists
    // duplicate keys sorted.
    std::map<std::string, std::vector<int>, std::less<>> linesOfKey;
    std::vector<std::string> noObject, nearMatch;
    TRows rows;
    std::size_t lineCount = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (blank(lines[index])) continue;
        ++lineCount;
        // Line numbers count every line from 1, blank ones included, so they match a text
        // editor's; lineCount counts only non-blank lines.
        const int number = static_cast<int>(index) + 1;
        const TScheduleLine read = ReadScheduleLine(lines[index]);
        const std::string where = "linha " + std::to_string(number);
        // A line without ';' is checked further only when some object has the empty name;
        // otherwise it is reported and skipped.
        if (!read.HasKey && !unnamedObject) {
            noObject.push_back(where + ": não há \";\" na linha " + quotedText(lines[index]));
            continue;
        }
        // Every keyed line is recorded, matched or not, so duplicate keys are listed even for
        // names no object has.
        linesOfKey[std::string(read.Key)].push_back(number);
        if (!objectNames.contains(read.Key)) {
            const auto loose = looseObjects.find(looseName(read.Key));
            if (loose != looseObjects.end())
                nearMatch.push_back(where + ": " + quotedText(read.Key) + " parece o objeto " +
                                    quotedText(loose->second) + " (maiúsculas ou brancos finais diferem)");
            else
                noObject.push_back(where + ": " + quotedText(read.Key));
        }
        const std::string named = where + ", " + quotedText(read.Key) + ": ";
        checkFields(read, named, currentYear, rows);
        checkOrder(ScheduleValues(read, currentYear), named, rows);
    }

    std::vector<std::string> missing, duplicates;
    TScheduleCheck check;
    std::set<std::string, std::less<>> listed;
    for (const auto& object : objects) {
        // listed skips a name already reported, so several objects with one name give one row and
        // one template line.
        if (!object || linesOfKey.contains(object->Name) || !listed.insert(object->Name).second) continue;
        missing.push_back(quotedText(object->Name));
        check.TemplateLines += TScheduleBinding::TemplateLine(*object);
    }
    for (const auto& [key, numbers] : linesOfKey) {
        if (numbers.size() < 2) continue;
        std::string row = quotedText(key) + ": linhas";
        for (std::size_t i = 0; i < numbers.size() && i < kLineNumbersShown; ++i)
            row += (i == 0 ? " " : ", ") + std::to_string(numbers[i]);
        if (numbers.size() > kLineNumbersShown)
            row += " e mais " + std::to_string(numbers.size() - kLineNumbersShown);
        // The first line number is the one the binding uses, since its index keeps the first line
        // of a key.
        duplicates.push_back(row + " (vale a linha " + std::to_string(numbers.front()) + ")");
    }

    check.Text = "Verificação do cronograma: " + counted(objectNames.size(), "objeto", "objetos") + ", " +
                 counted(lineCount, "linha", "linhas") + "\n";
    const std::string note = encodingNote(schedule);
    if (!note.empty()) check.Text += note + "\n";
    section(check.Text, "Objetos sem linha no cronograma", missing);
    section(check.Text, "Linhas sem objeto na cena", noObject);
    section(check.Text, "Nomes com mais de uma linha", duplicates);
    section(check.Text, "Nomes que só coincidem ignorando maiúsculas ou brancos finais", nearMatch);
    section(check.Text, "Linhas com menos de 8 campos", rows.shortLines, "os que faltam ficam sem valor");
    section(check.Text, "Linhas longas demais", rows.tooLong, "só 255 caracteres depois do nome são lidos");
    section(check.Text, "Datas inválidas", rows.badDates);
    section(check.Text, "Quantidades que não são números", rows.badQuantities,
            "valem 0; use só algarismos e vírgula decimal, sem separador de milhar nem unidade");
    section(check.Text, "Linhas com mais de 8 campos", rows.extraFields, "a segunda quantidade vale 0");
    section(check.Text, "Términos antes do início", rows.backwards);
    // Problems count rows, not lines: one line can add a row to several lists, while the encoding
    // note counts once.
    const std::size_t problems = (note.empty() ? 0 : 1) + missing.size() + noObject.size() +
                                 duplicates.size() + nearMatch.size() + rows.shortLines.size() +
                                 rows.tooLong.size() + rows.badDates.size() + rows.badQuantities.size() +
                                 rows.extraFields.size() + rows.backwards.size();
    check.ProblemCount = static_cast<int>(problems);
    if (check.ProblemCount == 0) check.Text += "Nenhum problema encontrado.\n";
    return check;
}
