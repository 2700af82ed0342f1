#include "ScheduleCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "Cp1252.h"
#include "ScheduleBinding.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

constexpr std::size_t kRowsShown = 100;       // per section; a binary file could give thousands
constexpr std::size_t kQuotedWidth = 60;      // characters of a quoted text before "…"
constexpr std::size_t kLineNumbersShown = 10; // of one name's lines

struct TLine {
    int number; // 1-based
    std::string_view text;
};

std::vector<TLine> splitLines(std::string_view bytes) {
    std::vector<TLine> lines;
    int number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({++number, line});
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    while (true) {
        const std::size_t semicolon = line.find(';');
        out.push_back(line.substr(0, semicolon));
        if (semicolon == std::string_view::npos) return out;
        line.remove_prefix(semicolon + 1);
    }
}

// The binding's key: the text before the first ';', empty when the line has none.
std::string_view keyOf(std::string_view line) {
    const std::size_t semicolon = line.find(';');
    return semicolon == std::string_view::npos ? std::string_view() : line.substr(0, semicolon);
}

std::string looseName(std::string_view name) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.remove_suffix(1);
    std::string loose(name);
    for (char& c : loose)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return loose;
}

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
std::string quoted(std::string_view cp1252) {
    std::string text(1, '"');
    std::size_t width = 0;
    for (const char c : cp1252) {
        const auto byte = static_cast<unsigned char>(c);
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
            text += Cp1252ToUtf8(std::string_view(&c, 1));
        }
    }
    text += '"';
    return text;
}

// One line about the file's encoding when it is not Windows-1252 text; empty when it is.
std::string encodingNote(std::string_view bytes) {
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

const char* const kDateFields[] = {"início previsto", "término previsto", "início real", "término real"};

void section(std::string& text, const char* heading, const std::vector<std::string>& rows) {
    if (rows.empty()) return;
    text += std::string(heading) + " (" + std::to_string(rows.size()) + "):\n";
    for (std::size_t i = 0; i < rows.size() && i < kRowsShown; ++i)
        text += "  " + rows[i] + "\n";
    if (rows.size() > kRowsShown) text += "  ... e mais " + std::to_string(rows.size() - kRowsShown) + "\n";
}

} // namespace

TScheduleCheck CheckSchedule(const std::vector<std::unique_ptr<T3DObject>>& objects,
                             std::string_view schedule, int currentYear) {
    const std::vector<TLine> lines = splitLines(schedule);
    std::set<std::string, std::less<>> objectNames;
    std::unordered_map<std::string, std::string> looseObjects; // loose name -> object name
    for (const auto& object : objects) {
        if (!object) continue;
        objectNames.insert(object->Name);
        looseObjects.emplace(looseName(object->Name), object->Name);
    }
    // A line without ';' has the empty name: it only counts when an object has that name.
    const bool unnamedObject = objectNames.contains(std::string_view());

    std::map<std::string, std::vector<int>, std::less<>> linesOfKey;
    std::vector<std::string> noObject, nearMatch, badDates, backwards;
    for (const TLine& line : lines) {
        if (blank(line.text)) continue;
        const std::string_view key = keyOf(line.text);
        const std::string where = "linha " + std::to_string(line.number);
        if (line.text.find(';') == std::string_view::npos && !unnamedObject) {
            noObject.push_back(where + ": não há \";\" na linha " + quoted(line.text));
            continue;
        }
        linesOfKey[std::string(key)].push_back(line.number);
        if (!objectNames.contains(key)) {
            const auto loose = looseObjects.find(looseName(key));
            if (loose != looseObjects.end())
                nearMatch.push_back(where + ": " + quoted(key) + " parece o objeto " + quoted(loose->second) +
                                    " (maiúsculas ou brancos finais diferem)");
            else
                noObject.push_back(where + ": " + quoted(key));
        }
        const std::vector<std::string_view> f = fields(line.text);
        TDateTime dates[4] = {0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            const std::string_view field =
                f.size() > static_cast<std::size_t>(i + 1) ? f[i + 1] : std::string_view();
            const bool planned = i < 2;
            if (blank(field)) {
                if (planned)
                    badDates.push_back(where + ", campo " + std::to_string(i + 2) + " (" + kDateFields[i] +
                                       "): vazio");
                continue;
            }
            dates[i] = ParseDate(field, currentYear);
            if (dates[i] == 0)
                badDates.push_back(where + ", campo " + std::to_string(i + 2) + " (" + kDateFields[i] +
                                   "): " + quoted(field) + " não é uma data");
        }
        for (int i : {0, 2})
            if (dates[i] != 0 && dates[i + 1] != 0 && dates[i + 1] < dates[i])
                backwards.push_back(where + ": " + quoted(key) + ", " + kDateFields[i + 1] + " " +
                                    FormatDate(dates[i + 1]) + " antes do " + kDateFields[i] + " " +
                                    FormatDate(dates[i]));
    }

    std::vector<std::string> missing, duplicates;
    TScheduleCheck check;
    std::set<std::string, std::less<>> listed;
    for (const auto& object : objects) {
        if (!object || linesOfKey.contains(object->Name) || !listed.insert(object->Name).second) continue;
        missing.push_back(quoted(object->Name));
        check.TemplateLines += TScheduleBinding::TemplateLine(*object);
    }
    for (const auto& [key, numbers] : linesOfKey) {
        if (numbers.size() < 2) continue;
        std::string row = quoted(key) + ": linhas";
        for (std::size_t i = 0; i < numbers.size() && i < kLineNumbersShown; ++i)
            row += (i == 0 ? " " : ", ") + std::to_string(numbers[i]);
        if (numbers.size() > kLineNumbersShown)
            row += " e mais " + std::to_string(numbers.size() - kLineNumbersShown);
        duplicates.push_back(row + " (vale a linha " + std::to_string(numbers.front()) + ")");
    }

    std::size_t lineCount = 0;
    for (const TLine& line : lines)
        if (!blank(line.text)) ++lineCount;
    check.Text = "Verificação do cronograma: " + std::to_string(objectNames.size()) + " objetos, " +
                 std::to_string(lineCount) + " linhas\n";
    const std::string note = encodingNote(schedule);
    if (!note.empty()) check.Text += note + "\n";
    section(check.Text, "Objetos sem linha no cronograma", missing);
    section(check.Text, "Linhas sem objeto na cena", noObject);
    section(check.Text, "Nomes com mais de uma linha", duplicates);
    section(check.Text, "Nomes que só coincidem ignorando maiúsculas ou brancos finais", nearMatch);
    section(check.Text, "Datas inválidas", badDates);
    section(check.Text, "Términos antes do início", backwards);
    check.ProblemCount =
        static_cast<int>((note.empty() ? 0 : 1) + missing.size() + noObject.size() + duplicates.size() +
                         nearMatch.size() + badDates.size() + backwards.size());
    if (check.ProblemCount == 0) check.Text += "Nenhum problema encontrado.\n";
    return check;
}
