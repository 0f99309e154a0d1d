// ContentXml.cpp: the loaders' one way into XML. A slip in a data file (a doubled attribute,
// two documents in one file, an undefined entity) must stop the load, not load as something else.
#include "state/ContentXml.h"

#include "engine/Xml.h"

std::string ParseContentXml(std::string_view text, pugi::xml_document& doc) {
    if (std::string fault = engine::Xml::Parse(text, doc); !fault.empty()) return "not well-formed XML (" + fault + ")";
    return "";
}
