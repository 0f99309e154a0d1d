// Xml.cpp: expat's events built into a pugixml document. pugixml alone is no conforming
// reader: it takes undefined entities, a bare '&', '<' in attribute values, control
// characters and invalid UTF-8, and it cannot expand an entity the file declares.
#include "engine/Xml.h"

// Debian's expat is built with DTD support; the header shows its entity limits only with this.
#define XML_DTD
#include <expat.h>

namespace engine {

namespace {

// Expat joins a namespaced name as uri, local name and prefix with this between them; it
// cannot stand in a name or a URI (character 1 is not allowed in XML 1.0).
constexpr char kNsSeparator = '\x01';

// The name as written: "prefix:local" or "local".
std::string QualifiedName(const char* expanded) {
    std::string_view s(expanded);
    const size_t a = s.find(kNsSeparator);
    if (a == std::string_view::npos) return std::string(s);
    s.remove_prefix(a + 1);
    const size_t b = s.find(kNsSeparator);
    if (b == std::string_view::npos) return std::string(s);
    return std::string(s.substr(b + 1)) + ":" + std::string(s.substr(0, b));
}

struct Builder {
    XML_Parser parser;
    pugi::xml_node current;
    std::string text;          // character data not yet placed
    bool inCdata = false;
    std::string fault;         // set by a handler that stopped the parse

    void Stop(std::string why) {
        if (fault.empty()) fault = std::move(why) + Where();
        XML_StopParser(parser, XML_FALSE);
    }
    std::string Where() const {
        return " at line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
               std::to_string(XML_GetCurrentColumnNumber(parser) + 1);
    }
    // Puts pending text in as a node; as in pugixml's default, text that is only white
    // space between markup is no node.
    void Flush() {
        if (inCdata) return;
        if (text.find_first_not_of(" \t\r\n") != std::string::npos)
            current.append_child(pugi::node_pcdata).set_value(text.c_str());
        text.clear();
    }
};

Builder& Of(void* data) { return *static_cast<Builder*>(data); }

void OnStart(void* data, const XML_Char* name, const XML_Char** attrs) {
    Builder& b = Of(data);
    b.Flush();
    pugi::xml_node node = b.current.append_child(QualifiedName(name).c_str());
    for (int i = 0; attrs[i]; i += 2) node.append_attribute(QualifiedName(attrs[i]).c_str()).set_value(attrs[i + 1]);
    b.current = node;
}

void OnEnd(void* data, const XML_Char*) {
    Builder& b = Of(data);
    b.Flush();
    b.current = b.current.parent();
}

void OnText(void* data, const XML_Char* s, int len) { Of(data).text.append(s, size_t(len)); }

void OnCdataStart(void* data) {
    Builder& b = Of(data);
    b.Flush();
    b.inCdata = true;
}

void OnCdataEnd(void* data) {
    Builder& b = Of(data);
    b.current.append_child(pugi::node_cdata).set_value(b.text.c_str());
    b.text.clear();
    b.inCdata = false;
}

void OnComment(void* data, const XML_Char* s) {
    Builder& b = Of(data);
    b.Flush();
    b.current.append_child(pugi::node_comment).set_value(s);
}

void OnPi(void* data, const XML_Char* target, const XML_Char* s) {
    Builder& b = Of(data);
    b.Flush();
    pugi::xml_node pi = b.current.append_child(pugi::node_pi);
    pi.set_name(target);
    pi.set_value(s);
}

// Declared in an external subset, or behind a parameter entity that is not read.
void OnSkippedEntity(void* data, const XML_Char* name, int isParameter) {
    Of(data).Stop(std::string("entity ") + (isParameter ? "%" : "&") + name + "; is not declared in the file");
}

int OnExternalEntity(XML_Parser parser, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
    Builder& b = Of(XML_GetUserData(parser));
    if (b.fault.empty()) b.fault = "an external entity is referred to; only the file itself is read" + b.Where();
    return XML_STATUS_ERROR;   // expat stops here
}

struct ParserHandle {
    XML_Parser p;
    ~ParserHandle() { XML_ParserFree(p); }
};

}  // namespace

std::string Xml::Parse(std::string_view text, pugi::xml_document& doc) {
    doc.reset();
    if (text.size() > kMaxBytes)
        return std::to_string(text.size()) + " bytes, more than the " + std::to_string(kMaxBytes) + " a data file may have";

    ParserHandle handle{XML_ParserCreateNS(nullptr, kNsSeparator)};
    if (!handle.p) return "out of memory";
    XML_Parser p = handle.p;
    XML_SetReturnNSTriplet(p, XML_TRUE);
    // Entities may not blow a small file up into a huge one.
    XML_SetBillionLaughsAttackProtectionActivationThreshold(p, 1u << 20);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(p, 4.0f);

    Builder b{p, doc, {}, false, {}};
    XML_SetUserData(p, &b);
    XML_SetElementHandler(p, OnStart, OnEnd);
    XML_SetCharacterDataHandler(p, OnText);
    XML_SetCdataSectionHandler(p, OnCdataStart, OnCdataEnd);
    XML_SetCommentHandler(p, OnComment);
    XML_SetProcessingInstructionHandler(p, OnPi);
    XML_SetSkippedEntityHandler(p, OnSkippedEntity);
    XML_SetExternalEntityRefHandler(p, OnExternalEntity);

    if (XML_Parse(p, text.data(), int(text.size()), XML_TRUE) == XML_STATUS_OK) return "";
    std::string fault = b.fault;
    if (fault.empty()) fault = std::string(XML_ErrorString(XML_GetErrorCode(p))) + b.Where();
    doc.reset();
    return fault;
}

}  // namespace engine
