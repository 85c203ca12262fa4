#include "orvane/utilities/xml.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Kestrelworks::Orvane::Utilities {

namespace {

const QString Item = "item";
const QString KeyAttribute = "key";
const QString TypeAttribute = "type";

// An element without a type is a text.
const QString RecordType = "record";
const QString ListType = "list";
const QString ValueType = "value"; // written as JSON

/// The keys of a map can be any text; those that are no XML name go into an attribute.
void OpenElement(QXmlStreamWriter& writer, const QString& name) {
    static const QRegularExpression XmlName(R"(\A[A-Za-z_]\w*\z)");
    const bool isXmlName = XmlName.match(name).hasMatch();
    writer.writeStartElement(isXmlName ? name : Item);
    if (!isXmlName)
        writer.writeAttribute(KeyAttribute, name);
}

QString ElementName(const QXmlStreamReader& reader) {
    const QXmlStreamAttributes attributes = reader.attributes();
    return (attributes.hasAttribute(KeyAttribute) ? attributes.value(KeyAttribute) : reader.name()).toString();
}

void WriteElement(QXmlStreamWriter& writer, const QString& name, const codec::Json& value) {
    OpenElement(writer, name);
    if (value.is_structured()) {
        writer.writeAttribute(TypeAttribute, value.is_object() ? RecordType : ListType);
        for (const auto& entry : value.items())
            WriteElement(writer, value.is_object() ? QString::fromStdString(entry.key()) : Item, entry.value());
    } else if (value.is_string() && !value.get<QString>().contains('\r')) { // XML would read a "\r" back as "\n"
        writer.writeCharacters(value.get<QString>());
    } else {
        writer.writeAttribute(TypeAttribute, ValueType);
        writer.writeCharacters(codec::JsonText(value));
    }
    writer.writeEndElement();
}

codec::Json ReadElement(QXmlStreamReader& reader, int depth) {
    const QString type = reader.attributes().value(TypeAttribute).toString();
    if (type.isEmpty())
        return reader.readElementText();
    if (type == ValueType) {
        if (std::optional<codec::Json> value = codec::ParseJson(reader.readElementText()))
            return *value;
    } else if (depth < codec::MaxJsonDepth && (type == RecordType || type == ListType)) {
        codec::Json children = type == RecordType ? codec::Json::object() : codec::Json::array();
        while (reader.readNextStartElement()) {
            codec::Json& child =
                children.is_object() ? children[ElementName(reader).toStdString()] : children.emplace_back();
            child = ReadElement(reader, depth + 1);
        }
        return children;
    }
    reader.raiseError();
    return {};
}

} // namespace

std::optional<QByteArray> WriteXml(const QString& root, const codec::Json& fields) {
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    WriteElement(writer, root, fields);
    writer.writeEndDocument();
    return writer.hasError() ? std::nullopt : std::optional(xml);
}

std::optional<codec::Json> ParseXml(const QString& root, const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || ElementName(reader) != root)
        return std::nullopt;
    std::optional<codec::Json> fields = ReadElement(reader, 0);
    return reader.hasError() ? std::nullopt : fields;
}

} // namespace Kestrelworks::Orvane::Utilities
