#pragma once
// Texts compared or turned into file names without their accents: "Plano Verão", "PLANO VERAO"
// and " plano  verão " are one column heading; "João D'Ávila" becomes the file name part
// "Joao_DAvila".
#include <string>
#include <string_view>

namespace quorvel {

// UTF-8 text folded for comparison: accents of the Latin letters removed, letters in lower
// case, blanks trimmed and runs of blanks made one space. Other characters stay as they are.
std::string foldedForMatching(std::string_view utf8);

// UTF-8 text as a part of a file name safe on every system: accents removed, letters and
// digits kept in their case, each run of anything else one "_", none at either end, at most
// `maxLength` characters.
std::string fileNamePart(std::string_view utf8, std::size_t maxLength);

} // namespace quorvel
