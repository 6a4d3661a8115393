#pragma once

#include <string>

namespace test
{
/** The bytes that a host stores for a document: a magic word, the length, the text and a zero. */
inline std::string stateBlock (const std::string& text)
{
    std::string block = "VC2!";

    for (const auto shift : { 0, 8, 16, 24 })
        block += (char) ((text.size() >> shift) & 0xff);

    return block + text + '\0';
}
} // namespace test
