#pragma once
// ContentXml.h: parses a data file's XML text for the loaders, strictly.
#include <pugixml.hpp>

#include <string>
#include <string_view>

// Parses text into doc with the engine's conforming reader (engine::Xml::Parse), so that
// only well-formed XML loads, with comments and processing instructions kept as nodes for a
// loader to refuse where only elements may stand. Returns "" when the document is sound,
// else the fault, worded for the log ("not well-formed XML (mismatched tag at line 3, ...)").
std::string ParseContentXml(std::string_view text, pugi::xml_document& doc);
