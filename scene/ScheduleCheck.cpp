#include "ScheduleCheck.h"

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "Cp1252.h"
#include "ScheduleBinding.h"
#include "T3DObject.h"
#include "TextFormats.h"

namespace {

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

// Piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal plus a temporary.
std::string quoted(std::string_view cp1252) {
    std::string text(1, '"');
    text += Cp1252ToUtf8(cp1252);
    text += '"';
    return text;
}

const char* const kDateFields[] = {"início previsto", "término previsto", "início real", "término real"};

void section(std::string& text, const char* heading, const std::vector<std::string>& rows) {
    if (rows.empty()) return;
    text += std::string(heading) + " (" + std::to_string(rows.size()) + "):\n";
    for (const std::string& row : rows)
        text += "  " + row + "\n";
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

    std::map<std::string, std::vector<int>, std::less<>> linesOfKey;
    std::vector<std::string> noObject, nearMatch, badDates, backwards;
    for (const TLine& line : lines) {
        if (blank(line.text)) continue;
        const std::string_view key = keyOf(line.text);
        linesOfKey[std::string(key)].push_back(line.number);
        const std::string where = "linha " + std::to_string(line.number);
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
        for (std::size_t i = 0; i < numbers.size(); ++i)
            row += (i == 0 ? " " : ", ") + std::to_string(numbers[i]);
        duplicates.push_back(row + " (vale a linha " + std::to_string(numbers.front()) + ")");
    }

    std::size_t lineCount = 0;
    for (const TLine& line : lines)
        if (!blank(line.text)) ++lineCount;
    check.Text = "Verificação do cronograma: " + std::to_string(objectNames.size()) + " objetos, " +
                 std::to_string(lineCount) + " linhas\n";
    section(check.Text, "Objetos sem linha no cronograma", missing);
    section(check.Text, "Linhas sem objeto na cena", noObject);
    section(check.Text, "Nomes com mais de uma linha", duplicates);
    section(check.Text, "Nomes que só coincidem ignorando maiúsculas ou brancos finais", nearMatch);
    section(check.Text, "Datas inválidas", badDates);
    section(check.Text, "Términos antes do início", backwards);
    check.ProblemCount = static_cast<int>(missing.size() + noObject.size() + duplicates.size() +
                                          nearMatch.size() + badDates.size() + backwards.size());
    if (check.ProblemCount == 0) check.Text += "Nenhum problema encontrado.\n";
    return check;
}
