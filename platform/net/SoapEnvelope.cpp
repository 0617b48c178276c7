/*
 * Builds SOAP requests with a streaming writer and reads answers by first turning them into a tree
 * of elements. Request picks one of two writers by the interface's style, and both run inside the
 * callback of Envelope, which supplies the surrounding elements and prefixes. Response and
 * DocumentResponse share their way in: LeArvore parses, Resposta unwraps the body and raises a
 * Fault, and then the value is read by Leitor or by Literal. Types are looked up by name as they
 * are met, so they must be registered before a message uses them.
 */
#include "platform/net/SoapEnvelope.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>
#include <optional>

namespace net {

SoapFault::SoapFault(const QString& code, const QString& text, const QString& detail)
    : std::runtime_error(text.toStdString()), code_(code), text_(text), detail_(detail) {}
SoapFault::~SoapFault() = default;
SoapError::~SoapError() = default;

namespace SoapEnvelope {
namespace {

const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEnc = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// Hands back a copy, so the description stays valid even if the name is registered again
// meanwhile.
SoapType TipoRegistrado(const QString& nome) {
    auto tipo = SoapRegistry::Type(nome);
    if (!tipo) throw SoapError("SOAP type not registered: " + nome.toStdString());
    return *tipo;
}

// Serves arguments that name no type. What is not a listed number or boolean goes out as string,
// lists and maps included, so a record or array argument must name its type.
QString TipoSimples(const QVariant& valor) {
    switch (valor.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt: return QStringLiteral("int");
        case QMetaType::LongLong:
        case QMetaType::ULongLong: return QStringLiteral("long");
        case QMetaType::Double:
        case QMetaType::Float: return QStringLiteral("double");
        case QMetaType::Bool: return QStringLiteral("boolean");
        default: return QStringLiteral("string");
    }
}

QString TextoSimples(const QVariant& valor, const QString& tipo) {
    if (tipo == u"boolean") return valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // 17 significant digits let a double read back as the same value: 0.1 is written as
    // 0.10000000000000001.
    if (tipo == u"double") return QString::number(valor.toDouble(), 'g', 17);
    return valor.toString();
}

// Writes values under their element names; records and arrays declare the XML
// namespace of their type on the element that names it.
class Escritor {
public:
    explicit Escritor(QXmlStreamWriter& xml) : xml_(xml) {}

    // Attributes must precede text and children, so type and nil are written right after the start
    // tag. Composto calls back here for fields and items, which is how nested values are written.
    void Valor(const QString& elemento, const QVariant& valor, const QString& tipo) {
        xml_.writeStartElement(elemento);
        if (SoapRegistry::IsSimple(tipo)) {
            xml_.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("xsd:") + tipo);
            if (valor.isNull()) xml_.writeAttribute(kXsi, QStringLiteral("nil"), QStringLiteral("true"));
            else xml_.writeCharacters(TextoSimples(valor, tipo));
        } else {
            Composto(valor, TipoRegistrado(tipo));
        }
        xml_.writeEndElement();
    }

private:
    void Composto(const QVariant& valor, const SoapType& tipo) {
        const QString prefixo = Prefixo(tipo.xmlNamespace);
        if (!tipo.isArray) {
            xml_.writeAttribute(kXsi, QStringLiteral("type"), prefixo + u':' + tipo.xmlName);
            const QVariantMap campos = valor.toMap();
            // The registered order decides, not the map's key order. A simple field missing from
            // the map arrives as an invalid QVariant and is written as a nil element.
            for (const SoapField& campo : tipo.fields) Valor(campo.name, campos.value(campo.name), campo.type);
            return;
        }
        const QVariantList itens = valor.toList();
        QString elementoXml = QStringLiteral("xsd:") + tipo.elementType;
        if (!SoapRegistry::IsSimple(tipo.elementType)) {
            const SoapType elemento = TipoRegistrado(tipo.elementType);
            elementoXml = Prefixo(elemento.xmlNamespace) + u':' + elemento.xmlName;
        }
        // These prefixes are plain text inside attribute values, which the writer does not check,
        // so they must match the ones Envelope declares.
        xml_.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("SOAP-ENC:Array"));
        // Three strings give "xsd:string[3]".
        xml_.writeAttribute(kEnc, QStringLiteral("arrayType"), elementoXml + QStringLiteral("[%1]").arg(itens.size()));
        for (const QVariant& item : itens) Valor(QStringLiteral("item"), item, tipo.elementType);
    }

    // The prefix of a type's namespace, declared on the current element when the
    // writer does not know it yet.
    QString Prefixo(const QString& ns) {
        // The counter rises on each call, so the first prefix is NS2; NS1 is taken by the
        // operation's element in Request.
        const QString prefixo = QStringLiteral("NS%1").arg(++declarados_ + 1);
        xml_.writeNamespace(ns, prefixo);
        return prefixo;
    }

    QXmlStreamWriter& xml_;
    int declarados_ = 0;
};

// The answer as a tree of elements: the reader streams, multi-references need
// to look ahead.
struct No {
    QString ns, nome, texto;
    QXmlStreamAttributes atributos;
    // A vector may have the still incomplete No as its element type, so a node owns its children
    // by value.
    std::vector<No> filhos;

    QString Atributo(const QString& uri, const QString& local) const {
        for (const QXmlStreamAttribute& a : atributos)
            if (a.name() == local && a.namespaceUri() == uri) return a.value().toString();
        return {};
    }
    // Compares the local name alone, so the answer's prefixes and namespaces do not matter here.
    // Of several children with the name the first wins, and the pointer is good only while the
    // tree lives.
    const No* Filho(const QString& local) const {
        for (const No& f : filhos)
            if (f.nome == local) return &f;
        return nullptr;
    }
};

// An answer nested deeper than `profundidade` is refused as soon as the reader
// gets there: the tree of a hostile answer never grows past that depth.
No LeArvore(const QByteArray& texto, int profundidade) {
    QXmlStreamReader xml(texto);
    // The first entry is a nameless holder above the root, and the open elements are stacked on
    // it, so the size less one is the current depth.
    std::vector<No> pilha(1);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                // With a limit of 1 the root finds a size of 1 and passes, while its child finds 2
                // and is refused.
                if (qsizetype(pilha.size()) > profundidade)
                    throw SoapError(QStringLiteral("the answer nests its elements deeper than %1").arg(profundidade)
                                        .toStdString());
                pilha.push_back(No{xml.namespaceUri().toString(), xml.name().toString(), {}, xml.attributes(), {}});
                break;
            case QXmlStreamReader::EndElement: {
                // An element is hung on its parent only when it closes, with its own children
                // complete, which keeps siblings in document order.
                No feito = std::move(pilha.back());
                pilha.pop_back();
                pilha.back().filhos.push_back(std::move(feito));
                break;
            }
            // Text can come in several pieces, split by child elements or comments; they are
            // joined on the element that holds them.
            case QXmlStreamReader::Characters: pilha.back().texto += xml.text(); break;
            default: break;
        }
    }
    // A parse error also ends the loop, so it is checked here, before the root is taken out of the
    // holder.
    if (xml.hasError() || pilha.size() != 1 || pilha[0].filhos.size() != 1)
        throw SoapError("the answer is not XML: " + xml.errorString().toStdString());
    return std::move(pilha[0].filhos[0]);
}

QVariant Simples(const No& no, const QString& tipo) {
    // Numbers and booleans are read from the trimmed text; a string keeps its blanks as sent.
    const QString texto = no.texto.trimmed();
    bool ok = true;
    QVariant valor;
    // Both types are read as a 64-bit number. An empty element is no number and raises SoapError
    // below.
    if (tipo == u"int" || tipo == u"long") valor = texto.toLongLong(&ok);
    else if (tipo == u"double") valor = texto.toDouble(&ok);
    else if (tipo == u"boolean") valor = texto == u"true" || texto == u"1";
    else return no.texto;
    if (!ok) throw SoapError(QStringLiteral("%1 is not of type %2").arg(no.nome, tipo).toStdString());
    return valor;
}

// Reads by the type the caller names and does not look at the answer's xsi:type. It keeps a
// reference to the body, so the tree must outlive it.
class Leitor {
public:
    explicit Leitor(const No& corpo) : corpo_(corpo) {}

    QVariant Valor(const No& dado, const QString& tipo) const {
        // Comes before the nil test and the reading, since an element with an href is only a
        // pointer and its content sits elsewhere.
        const No& no = Referido(dado);
        if (no.Atributo(kXsi, QStringLiteral("nil")) == u"true" || no.Atributo(kXsi, QStringLiteral("nil")) == u"1")
            return {};
        if (SoapRegistry::IsSimple(tipo)) return Simples(no, tipo);
        const SoapType t = TipoRegistrado(tipo);
        if (t.isArray) {
            QVariantList itens;
            // Each child counts as an item, whatever its element name.
            for (const No& item : no.filhos) itens << Valor(item, t.elementType);
            return itens;
        }
        QVariantMap campos;
        for (const SoapField& campo : t.fields) {
            const No* filho = no.Filho(campo.name);
            // A missing field still gets its key, with a null value, unlike in Literal.
            campos.insert(campo.name, filho ? Valor(*filho, campo.type) : QVariant());
        }
        return campos;
    }

private:
    // The element an href="#id" points at, anywhere in the body.
    const No& Referido(const No& no) const {
        const QString href = no.Atributo({}, QStringLiteral("href"));
        // Without a local reference the element is its own value.
        if (!href.startsWith(u'#')) return no;
        const QString id = href.mid(1);
        const No* achado = nullptr;
        // A std::function, because the lambda has to call itself by name.
        std::function<void(const No&)> procura = [&](const No& n) {
            if (achado) return;
            if (n.Atributo({}, QStringLiteral("id")) == id) achado = &n;
            for (const No& f : n.filhos) procura(f);
        };
        // The search starts at the body because referenced elements can stand beside the
        // operation's answer, not only inside it.
        procura(corpo_);
        if (!achado) throw SoapError("multi-reference not found: " + href.toStdString());
        return *achado;
    }

    const No& corpo_;
};

// document/literal: unqualified elements without type attributes; a value
// left unset is no element at all.
class EscritorLiteral {
public:
    explicit EscritorLiteral(QXmlStreamWriter& xml) : xml_(xml) {}

    void Valor(const QString& elemento, const QVariant& valor, const QString& tipo) {
        // An empty string is not null, so it is still written, as an empty element.
        if (valor.isNull() || !valor.isValid()) return;
        if (SoapRegistry::IsSimple(tipo)) {
            xml_.writeTextElement(elemento, TextoSimples(valor, tipo));
            return;
        }
        const SoapType t = TipoRegistrado(tipo);
        xml_.writeStartElement(elemento);
        // An array passed as an argument gets a wrapper: "ids" with 1 and 2 becomes an ids element
        // holding two item elements, if the item name is "item".
        if (t.isArray) {
            for (const QVariant& item : valor.toList()) Valor(t.itemName, item, t.elementType);
        } else {
            const QVariantMap campos = valor.toMap();
            for (const SoapField& campo : t.fields) {
                // Keys of the map that the type does not register are not written.
                const auto it = campos.constFind(campo.name);
                if (it != campos.constEnd()) Campo(campo, *it);
            }
        }
        xml_.writeEndElement();
    }

private:
    // A field of array type: its items one after the other under the field's name.
    void Campo(const SoapField& campo, const QVariant& valor) {
        if (!SoapRegistry::IsSimple(campo.type)) {
            const SoapType t = TipoRegistrado(campo.type);
            if (t.isArray) {
                // No wrapper here: a field "ids" with 1 and 2 becomes two ids elements side by
                // side, and an empty list writes nothing.
                for (const QVariant& item : valor.toList()) Valor(campo.name, item, t.elementType);
                return;
            }
        }
        Valor(campo.name, valor, campo.type);
    }

    QXmlStreamWriter& xml_;
};

// The counterpart of EscritorLiteral: an array read directly takes each child as an item, while an
// array field collects the children that bear its name.
QVariant Literal(const No& no, const QString& tipo) {
    if (SoapRegistry::IsSimple(tipo)) return Simples(no, tipo);
    const SoapType t = TipoRegistrado(tipo);
    if (t.isArray) {
        QVariantList itens;
        for (const No& item : no.filhos) itens << Literal(item, t.elementType);
        return itens;
    }
    QVariantMap campos;
    for (const SoapField& campo : t.fields) {
        const std::optional<SoapType> lista =
            SoapRegistry::IsSimple(campo.type) ? std::nullopt : std::optional(TipoRegistrado(campo.type));
        if (lista && lista->isArray) {
            // Matching children are gathered even when other elements stand between them. With
            // none the field is an empty list, so an array field always has its key, while another
            // absent field has none.
            QVariantList itens;
            for (const No& f : no.filhos)
                if (f.nome == campo.name) itens << Literal(f, lista->elementType);
            campos.insert(campo.name, itens);
        } else if (const No* f = no.Filho(campo.name)) {
            campos.insert(campo.name, Literal(*f, campo.type));
        }
    }
    return campos;
}

// The body's first element, once it is known to be no Fault.
const No& Resposta(const No& envelope) {
    // The envelope's namespace must be that of SOAP 1.1, so an envelope of another SOAP version is
    // refused here.
    const No* corpo = envelope.ns == kEnv && envelope.nome == u"Envelope" ? envelope.Filho(QStringLiteral("Body")) : nullptr;
    if (!corpo) throw SoapError("the answer is not a SOAP envelope");
    if (corpo->filhos.empty()) throw SoapError("the SOAP answer has an empty body");
    // A reference into the caller's tree, which must therefore outlive the result.
    const No& resposta = corpo->filhos.front();
    if (resposta.ns == kEnv && resposta.nome == u"Fault") {
        // A part the Fault lacks gives an empty text; only the element's own text is taken, not
        // that of its children.
        auto texto = [&](const char* nome) {
            const No* f = resposta.Filho(QString::fromLatin1(nome));
            return f ? f->texto.trimmed() : QString();
        };
        throw SoapFault(texto("faultcode"), texto("faultstring"), texto("detail"));
    }
    return resposta;
}

}  // namespace

QByteArray Envelope(const std::function<void(QXmlStreamWriter&)>& body) {
    QByteArray saida;
    QXmlStreamWriter xml(&saida);
    xml.writeStartDocument();
    // Declared before the root element is started, so they land on Envelope and are in scope for
    // the whole message.
    xml.writeNamespace(kEnv, QStringLiteral("SOAP-ENV"));
    xml.writeNamespace(kXsd, QStringLiteral("xsd"));
    xml.writeNamespace(kXsi, QStringLiteral("xsi"));
    xml.writeNamespace(kEnc, QStringLiteral("SOAP-ENC"));
    xml.writeStartElement(kEnv, QStringLiteral("Envelope"));
    xml.writeStartElement(kEnv, QStringLiteral("Body"));
    // The two end tags that follow close Body and Envelope, so the callback has to close each
    // element it opens.
    body(xml);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return saida;
}

QByteArray Request(const SoapInterface& interface, const QString& operation,
                   const std::vector<SoapArgument>& arguments) {
    if (interface.style == SoapStyle::DocumentLiteral)
        return Envelope([&](QXmlStreamWriter& xml) {
            // Body's start tag is still open at this point, so the prefix is declared on Body and
            // the operation's element uses it.
            xml.writeNamespace(interface.xmlNamespace, QStringLiteral("NS1"));
            xml.writeStartElement(interface.xmlNamespace, operation);
            EscritorLiteral escritor(xml);
            for (const SoapArgument& a : arguments)
                escritor.Valor(a.name, a.value, a.type.isEmpty() ? TipoSimples(a.value) : a.type);
            xml.writeEndElement();
        });
    return Envelope([&](QXmlStreamWriter& xml) {
        // Has to come before the operation's element is started, while Body can still take
        // attributes.
        xml.writeAttribute(kEnv, QStringLiteral("encodingStyle"), kEnc);
        xml.writeNamespace(interface.xmlNamespace, QStringLiteral("NS1"));
        xml.writeStartElement(interface.xmlNamespace, operation);
        Escritor escritor(xml);
        for (const SoapArgument& a : arguments)
            escritor.Valor(a.name, a.value, a.type.isEmpty() ? TipoSimples(a.value) : a.type);
        xml.writeEndElement();
    });
}

QVariant Response(const QByteArray& xml, const QString& returnType, int maxDepth) {
    const No envelope = LeArvore(xml, maxDepth);
    const No& resposta = Resposta(envelope);
    // By now a Fault has been raised, so an operation without a return value still reports its
    // failure.
    if (returnType.isEmpty() || resposta.filhos.empty()) return {};
    // The first child of the answer is the return value, whatever its name. Body can be
    // dereferenced because Resposta has already found it.
    return Leitor(*envelope.Filho(QStringLiteral("Body"))).Valor(resposta.filhos.front(), returnType);
}

QVariant DocumentResponse(const QByteArray& xml, const QString& operation, const QString& returnType,
                          int maxDepth) {
    const No envelope = LeArvore(xml, maxDepth);
    const No& resposta = Resposta(envelope);
    // The match is exact and by local name: for "Sum" only "SumResponse" will do.
    if (resposta.nome != operation + QStringLiteral("Response"))
        throw SoapError(QStringLiteral("the answer is %1, not the response of %2").arg(resposta.nome, operation)
                            .toStdString());
    if (returnType.isEmpty()) return {};
    if (resposta.filhos.empty()) {
        // Asks the registry directly, since a simple type is not registered and must give null
        // here, not an error.
        const std::optional<SoapType> t = SoapRegistry::Type(returnType);
        return t && t->isArray ? QVariant(QVariantList()) : QVariant();
    }
    // For an array this first child is the wrapper around the items.
    return Literal(resposta.filhos.front(), returnType);
}

}  // namespace SoapEnvelope
}  // namespace net
