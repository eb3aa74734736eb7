// The text of the error that reading a text throws.
#pragma once

#include <string>

#include "expr/cparser.h"

// The error text that `read` throws on a Parser given the text, or "" if none.
template <class Parser = CParser, class Read>
std::string ErrorOf(const std::string& text, Read read)
{
    Parser parser;
    parser.SetText(text.c_str());
    try {
        read(parser);
    } catch (const CParser::Error& error) {
        return error.what();
    }
    return "";
}
