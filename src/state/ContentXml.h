#pragma once
// ContentXml.h: parses a data file's XML text for the loaders, strictly.
#include <pugixml.hpp>

#include <string>
#include <string_view>

// Parses text into doc, keeping comments and processing instructions as nodes so that a
// loader can refuse one where only elements may stand. Beyond what the parser checks itself,
// a document has exactly one root element, no text outside it and no element with the same
// attribute twice. Returns "" when the document is sound, else the fault, worded for the log.
std::string ParseContentXml(std::string_view text, pugi::xml_document& doc);
