#pragma once
#include "tools/sources/source_set.h"

#include <QString>

namespace lumbrell::data {

// A character as the sources give it, for fixtures: the character, its full
// code and its stroke classes.
inline CharEntry entry(const char* ch, const char* code, const char* classes)
{
    CharEntry e;
    e.ch = QString::fromUtf8(ch);
    e.fullCode = QString::fromLatin1(code);
    e.strokeClasses = QString::fromLatin1(classes);
    return e;
}

} // namespace lumbrell::data
