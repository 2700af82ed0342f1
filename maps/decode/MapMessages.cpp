#include "MapDecode.h"

std::string MapMessages::quoted(const std::string& path) {
    return "\"" + path + "\"";
}
