#include "U_Corrida_Documento_Unico.h"

#include <QSet>

#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Abort.h"

namespace U_Corrida_Documento_Unico {

using U_Impressao_Nota_Saida::Define;

void Executa(hostabi::TF_Nota_Faturada& tela, const Layout& layout) {
    print::TextPrinter& rd = (tela.*layout.impressora)();
    if (layout.confirmacao == Confirmacao::DialogoImpressao && !tela.PrintDialog1().Execute()) return;
    if (layout.pagina) layout.pagina(rd);
    U_Impressao_Nota_Saida::RestringeNotas(
        tela, layout.instrucao.isEmpty() ? tela.BaseNotaFiscal : layout.instrucao.join(u'\n'));
    // The document belongs to a component of this call, so a run that fails
    // leaves no document open behind it.
    print::TextPrinter abertura;
    abertura.OnError = rd.OnError;
    abertura.Abrir();
    if (layout.confirmacao == Confirmacao::DialogoConfiguracao && !rd.Setup()) SilentAbort();
    db::Query& notas = tela.Q_Imprime_Nota();
    QSet<double> impressas;
    try {
        while (!notas.Eof()) {
            const double chave = notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
            if (!impressas.contains(chave)) {
                const bool primeira = impressas.isEmpty();
                U_Layouts::NotaDoDocumento(rd, primeira ? 0 : rd.PaginasAbertas(), [&] {
                    if (!primeira) rd.NovaPagina();
                    Nota nota(tela, rd, QString());
                    // Numbered and marked in one transaction under the number lock.
                    U_Impressao_Nota_Saida::EmTransacao([&] { layout.imprime(nota); });
                });
                impressas.insert(chave);
            }
            notas.Next();
        }
        notas.Close();
    } catch (...) {
        rd.Fechar();  // the invoices before the failing one, marked, go to paper
        throw;
    }
    rd.Fechar();
}

bool Numera(Nota& nota, double& numero) {
    U_Numeracao::TravaSequencia({});
    const U_Numeracao::Gravado gravado =
        U_Impressao_Nota_Saida::NotaGravada(nota.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat());
    if (gravado.impresso) {
        numero = gravado.numero;
        return false;
    }
    hostabi::TF_Nota_Faturada& tela = nota.tela;
    if (tela.NumeroInformado == 0)
        tela.NumeroAtual = U_Impressao_Nota_Saida::ProximaNota(nota.Campo(QStringLiteral("codigo_empresa")).AsFloat(), {});
    numero = tela.NumeroAtual;
    return true;
}

void MarcaNumerada(Nota& nota, db::Query& marca, double numero, bool comSerie) {
    const double empresa = nota.Campo(QStringLiteral("codigo_empresa")).AsFloat();
    const double sequencial = nota.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat();
    U_Impressao_Nota_Saida::MarcaSemDuplicar(empresa, numero, sequencial, [&] {
        marca.Close();
        Define(marca, "nota", numero);
        Define(marca, "empresa", empresa);
        Define(marca, "sequencial_pedido", nota.Campo(QStringLiteral("sequencial_pedido")).AsFloat());
        Define(marca, "sequencial_nota_saida", sequencial);
        if (comSerie) {
            Define(marca, "serie", nota.Campo(QStringLiteral("serie_categoria")).AsString());
            Define(marca, "especie", nota.Campo(QStringLiteral("especie_categoria")).AsString());
        }
        marca.ExecSQL();
    });
    if (nota.tela.NumeroInformado > 0) nota.tela.NumeroAtual += 1;
}

void Reabre(db::Query& query, std::initializer_list<std::pair<const char*, db::Value>> parametros) {
    query.Close();
    for (const auto& [nome, valor] : parametros) Define(query, nome, valor);
    query.Open();
    query.First();
}

namespace {

QString Mascara(bool juridica, const QString& texto) {
    return juridica ? U_Impressao_Nota_Saida::MascaraCnpj(texto) : U_Impressao_Nota_Saida::MascaraCpf(texto);
}

}  // namespace

QString DocumentoCliente(const Nota& nota) {
    return Mascara(nota.Campo(QStringLiteral("tipo_pessoa")).AsString() == u"J",
                   nota.Campo(QStringLiteral("CGC_CLIENTE")).AsString());
}

QString DocumentoTransportadora(const Nota& nota, const QString& tag) {
    QString texto;
    const db::Value transportadora = nota.Campo(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    if (!transportadora.IsNull()) {
        db::Query registro(U_Impressao_Nota_Saida::Data_Base());
        registro.SQL().Assign({
            QStringLiteral(" SELECT %1E.TIPO_ENTIDADE, E.CPF_CNPJ ").arg(tag.isEmpty() ? QString() : tag + u' '),
            QStringLiteral(" FROM TARVO_VEN.ENTIDADE E, "),
            QStringLiteral(" TARVO_VEN.TRANSPORTADORA T "),
            QStringLiteral(" WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP "),
            QStringLiteral(" AND E.ID_ENTIDADE = T.ID_ENTIDADE "),
        });
        Reabre(registro, {{"SEQUENCIAL_TRANSP", transportadora.AsFloat()}});
        if (!registro.IsEmpty())
            texto = Mascara(registro.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == u"J",
                            registro.FieldByName(QStringLiteral("CPF_CNPJ")).AsString());
    }
    if (texto.isEmpty()) texto = U_Impressao_Nota_Saida::MascaraCnpj(nota.Campo(QStringLiteral("CGC_TRANSPORTADORA")).AsString());
    return texto;
}

namespace {

// The words of a text: runs between blanks and tabs, a quoted passage kept whole.
QStringList Palavras(const QString& texto) {
    QStringList palavras;
    QString atual;
    QChar aspa;
    for (QChar c : texto) {
        if (!aspa.isNull()) {
            atual += c;
            if (c == aspa) aspa = QChar();
        } else if (c == u' ' || c == u'\t') {
            if (!atual.isEmpty()) palavras << atual;
            atual.clear();
        } else {
            if (c == u'"' || c == u'\'') aspa = c;
            atual += c;
        }
    }
    if (!atual.isEmpty()) palavras << atual;
    return palavras;
}

}  // namespace

QStringList QuebraLinhas(const QString& texto, int largura) {
    QStringList linhas;
    QString linha;
    for (const QString& palavra : Palavras(texto)) {
        if (!linha.isEmpty() && linha.size() + 1 + palavra.size() > largura) {
            linhas << linha;
            linha.clear();
        }
        linha += linha.isEmpty() ? palavra : u' ' + palavra;
    }
    if (!linha.isEmpty()) linhas << linha;
    return linhas;
}

}  // namespace U_Corrida_Documento_Unico
