// ContentXml.cpp: the XML reader is lenient about a few faults of well-formedness; the data
// files must not be, or a slip in them (a doubled attribute, two documents in one file) would
// load silently as something else.
#include "state/ContentXml.h"

#include <unordered_set>

namespace {

std::string At(pugi::xml_node node) { return " at byte " + std::to_string(node.offset_debug()); }

// First element, the root or one below it, that names an attribute twice. A loop, not a
// recursion, so nesting depth costs no stack.
std::string RepeatedAttribute(pugi::xml_node root) {
    std::unordered_set<std::string_view> names;
    for (pugi::xml_node node = root; node;) {
        if (node.type() == pugi::node_element) {
            names.clear();
            for (pugi::xml_attribute a : node.attributes())
                if (!names.insert(a.name()).second)
                    return std::string("attribute '") + a.name() + "' twice on <" + node.name() + ">" + At(node);
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        node = node == root ? pugi::xml_node() : node.next_sibling();
    }
    return "";
}

std::string Fault(const std::string& what) { return "not well-formed XML (" + what + ")"; }

}  // namespace

std::string ParseContentXml(std::string_view text, pugi::xml_document& doc) {
    // As a fragment the reader keeps text and further elements at the top, so they can be refused.
    const unsigned flags = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
    if (!parsed) return Fault(std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset));

    pugi::xml_node root;
    for (pugi::xml_node node : doc.children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            return Fault("text outside the root element" + At(node));
        if (node.type() != pugi::node_element) continue;
        if (root) return Fault(std::string("a second root element <") + node.name() + ">" + At(node));
        root = node;
    }
    if (!root) return Fault("no root element");
    if (std::string fault = RepeatedAttribute(root); !fault.empty()) return Fault(fault);
    return "";
}
