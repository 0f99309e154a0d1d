#pragma once
// Xml.h: the one reader of XML text for content files and saves. expat reads the text as
// XML defines it (well-formed, every namespace prefix declared, entities that the file
// declares expanded) and the loaders walk the result as a pugixml document.
#include <cstddef>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace engine {

class Xml {
public:
    static constexpr std::size_t kMaxBytes = 2u << 20;   // no data file of ours comes near it

    // Fills doc and returns "" when the text is a well-formed document of at most kMaxBytes;
    // otherwise returns the fault, worded for the log ("mismatched tag at line 3, column 7"),
    // and leaves doc empty. The document keeps comments and processing instructions as nodes,
    // drops text that is only white space, and has no declaration or doctype node. A reference
    // to an entity declared outside the file is a fault: nothing outside the text is read.
    static std::string Parse(std::string_view text, pugi::xml_document& doc);
};

}  // namespace engine
