#include "framework/U_CriterioSeguro.h"

#include <QDate>

#include "framework/U_ClausulaPesquisa.h"
#include "platform/db/Field.h"
#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/Parser.h"
#include "platform/ui/Dialogs.h"

namespace U_CriterioSeguro {

CriterioRecusado::CriterioRecusado(const QString& motivo)
    : std::runtime_error(QStringLiteral("Critério não permitido: %1").arg(motivo).toStdString()) {}

namespace {

using oracle::Expr;
using oracle::ExprKind;

const QStringList& FuncoesPermitidas() {
    static const QStringList lista{"UPPER", "LOWER", "TRIM", "LTRIM", "RTRIM", "SUBSTR", "LENGTH", "NVL",
                                   "TRUNC", "ROUND", "ABS", "TO_CHAR", "TO_DATE", "TO_NUMBER"};
    return lista;
}

const QStringList& OperadoresPermitidos() {
    static const QStringList lista{"=", "<>", "!=", "<", "<=", ">", ">=", "AND", "OR"};
    return lista;
}

bool Contem(const QStringList& lista, const QString& nome) { return lista.contains(nome, Qt::CaseInsensitive); }

class Verificador {
public:
    Verificador(const QStringList& colunas, const QStringList& parametros) : colunas_(colunas), parametros_(parametros) {}

    void Verifica(const Expr& e) const {
        switch (e.kind) {
        case ExprKind::Null:
            return;
        case ExprKind::Parameter:
            if (!Contem(parametros_, e.text)) throw CriterioRecusado(QStringLiteral("o parâmetro :%1 não existe").arg(e.text));
            return;
        case ExprKind::Name:
            if (e.name.Size() != 1 || !Contem(colunas_, e.name.Last()))
                throw CriterioRecusado(QStringLiteral("%1 não é um dos campos disponíveis").arg(e.name.Joined()));
            return;
        case ExprKind::Unary:
            if (e.text != u"NOT" && e.text != u"-" && e.text != u"+")
                throw CriterioRecusado(QStringLiteral("o operador %1 não é permitido").arg(e.text));
            break;
        case ExprKind::Binary:
            if (!Contem(OperadoresPermitidos(), e.text))
                throw CriterioRecusado(QStringLiteral("o operador %1 não é permitido").arg(e.text));
            break;
        case ExprKind::Function:
            if (e.name.Size() != 1 || !Contem(FuncoesPermitidas(), e.name.Last()) || e.over || !e.withinGroup.empty() ||
                e.distinct || e.starArgument)
                throw CriterioRecusado(QStringLiteral("a função %1 não é permitida").arg(e.name.Joined()));
            break;
        case ExprKind::InList:
        case ExprKind::Between:
        case ExprKind::Like:
        case ExprKind::IsNull:
        case ExprKind::Trim:
            break;
        default:
            throw CriterioRecusado(QStringLiteral("só são permitidos campos, valores, comparações, E, OU e funções simples"));
        }
        if (e.select) throw CriterioRecusado(QStringLiteral("consultas dentro do critério não são permitidas"));
        for (const auto& a : e.args)
            if (a) Verifica(*a);
    }

private:
    const QStringList& colunas_;
    const QStringList& parametros_;
};

// Literals become parameters; everything else is written back token by token.
QString ReescreveLiterais(const std::vector<oracle::Token>& tokens, const std::function<QString()>& novoNome,
                          std::vector<Parametro>& literais) {
    QStringList partes;
    for (const oracle::Token& t : tokens) {
        switch (t.kind) {
        case oracle::TokenKind::End:
            break;
        case oracle::TokenKind::QuotedIdentifier:
            partes << U_ClausulaPesquisa::Citado(t.text);
            break;
        case oracle::TokenKind::Parameter:
            partes << u':' + t.text;
            break;
        case oracle::TokenKind::String:
        case oracle::TokenKind::Number: {
            Parametro p;
            p.nome = novoNome();
            if (t.kind == oracle::TokenKind::String) {
                p.valor = t.text;
                p.tipo = db::ValueKind::Text;
            } else {
                bool inteiro = false;
                const qlonglong n = t.text.toLongLong(&inteiro);
                p.valor = inteiro ? db::Value(std::int64_t(n)) : db::Value(t.text.toDouble());
                p.tipo = inteiro ? db::ValueKind::Integer : db::ValueKind::Float;
            }
            literais.push_back(p);
            partes << u':' + p.nome;
            break;
        }
        case oracle::TokenKind::Symbol:
            if (t.text == u";") throw CriterioRecusado(QStringLiteral("o critério não pode conter \";\""));
            partes << t.text;
            break;
        default:
            partes << t.text;
        }
    }
    return partes.join(u' ');
}

}  // namespace

CriterioAceito Valida(const QString& criterio, const QStringList& colunas, const QStringList& parametros,
                      const std::function<QString()>& novoNome) {
    CriterioAceito aceito;
    oracle::StatementPtr comando;
    QStringList conhecidos = parametros;
    try {
        aceito.texto = ReescreveLiterais(oracle::Tokenize(criterio), novoNome, aceito.literais);
        for (const Parametro& p : aceito.literais) conhecidos << p.nome;
        comando = oracle::Parser(QStringLiteral("SELECT 1 FROM DUAL WHERE ") + aceito.texto).ParseStatement();
    } catch (const CriterioRecusado&) {
        throw;
    } catch (const std::exception& e) {
        throw CriterioRecusado(QStringLiteral("o texto não pôde ser lido (%1)").arg(QString::fromUtf8(e.what())));
    }
    const oracle::Select* s = comando && comando->kind == oracle::StatementKind::Select ? comando->select.get() : nullptr;
    if (!s || s->IsCompound() || !s->orderBy.empty() || !s->groupBy.empty() || s->having || s->forUpdate ||
        s->from.size() != 1 || !s->where)
        throw CriterioRecusado(QStringLiteral("o texto não é uma condição"));
    Verificador(colunas, conhecidos).Verifica(*s->where);
    return aceito;
}

QString NomeLivre(const QStringList& usados) {
    for (int n = 1;; ++n) {
        const QString nome = QStringLiteral("FILTRO_%1").arg(n);
        if (!Contem(usados, nome)) return nome;
    }
}

db::ValueKind TipoDoCampo(const db::Field& campo) {
    switch (campo.DataType()) {
    case db::FieldType::Integer: return db::ValueKind::Integer;
    case db::FieldType::Float: return db::ValueKind::Float;
    case db::FieldType::DateTime: return db::ValueKind::DateTime;
    case db::FieldType::Blob: return db::ValueKind::Blob;
    default: return db::ValueKind::Text;
    }
}

db::Value ValorParaCampo(const db::Field& campo, const QString& texto, const QString& mensagemData) {
    switch (campo.DataType()) {
    case db::FieldType::Text:
    case db::FieldType::Memo:
        return texto;
    case db::FieldType::DateTime: {
        QDate dia = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!dia.isValid()) dia = QDate::fromString(texto.trimmed(), QStringLiteral("d/M/yyyy"));
        if (!dia.isValid()) {
            ui::MessageDlg(mensagemData, ui::MsgDlgType::Error, ui::mbOK);
            SilentAbort();
        }
        return db::Value(dia);
    }
    default:
        return campo.Convert(texto);
    }
}

QStringList ParametrosUsados(const QString& sql) {
    QStringList nomes;
    for (const oracle::Token& t : oracle::Tokenize(sql))
        if (t.kind == oracle::TokenKind::Parameter && !Contem(nomes, t.text)) nomes << t.text;
    return nomes;
}

}  // namespace U_CriterioSeguro
