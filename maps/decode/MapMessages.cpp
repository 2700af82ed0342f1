/*
 * Builds the decoders' refusal answer, leaving Ok at its default false, and quotes paths for their
 * messages.
 */
#include "MapDecode.h"

TMapDecodeResult MapMessages::Refusal(std::string text, const char* caption) {
    TMapDecodeResult result;
    result.Text = std::move(text);
    result.Caption = caption;
    return result;
}

std::string MapMessages::Quoted(const std::string& path) {
    return "\"" + path + "\"";
}
