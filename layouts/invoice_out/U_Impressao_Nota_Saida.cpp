/*
 * Drives a run of outgoing invoices and supplies the database steps the layouts share. Executa
 * sets the page geometry, opens the restricted selection and handles one invoice at a time: the
 * number is settled under a lock, the layout composes the page, and the invoice is marked, all
 * inside one transaction. A Corrida object carries the line counters, computed values and locked
 * state of that invoice between those steps. The screen object is shared by the whole run, so its
 * queries and its current number are changed in place and their order of use matters.
 */
#include "U_Impressao_Nota_Saida.h"

#include <memory>

#include "framework/U_TARVO.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Dialogs.h"

namespace U_Impressao_Nota_Saida {

void Define(db::Query& query, const char* parametro, const db::Value& valor) {
    query.ParamByName(QString::fromLatin1(parametro)).SetValue(valor);
}


// --- The state of one invoice ----------------------------------------------------

Corrida::Corrida(hostabi::TF_Nota_Faturada& tela_, const QString& programa_, print::TextPrinter* impressora)
    : tela(tela_), nota(tela_.Q_Imprime_Nota()), rd(impressora ? *impressora : tela_.RDprint()), programa(programa_) {}

db::Value Corrida::Campo(const QString& campo) const { return nota.FieldByName(campo).Value(); }

// The state read under the lock wins once it exists. Marking does not refresh it, so the answer
// stays the same for the rest of the invoice, even after its own mark.
bool Corrida::JaImpressa() const {
    return gravado_ ? gravado_->impresso : Campo(QStringLiteral("SITUACAO")).AsString() == u"I";
}

double Corrida::NumeroGravado() const {
    return gravado_ ? gravado_->numero : Campo(QStringLiteral("NOTA_SAIDA")).AsFloat();
}

void Corrida::LeGravado() { gravado_ = NotaGravada(Campo(QStringLiteral("sequencial_nota_saida")).AsFloat()); }

U_Posicoes::Fonte Corrida::FonteNota() const { return {&nota, &valores, suframa}; }

void Corrida::Imprime(const U_Posicoes::Tabela& tabela) const { U_Posicoes::Imprime(rd, tabela, FonteNota(), linha); }

// Binds the screen's current number, so it has to run after Numera has settled that number.
void Corrida::AtualizaTitulo() const {
    if (JaImpressa()) return;
    db::Query& titulo = tela.Q_Atualiza_Titulo();
    titulo.Close();
    Define(titulo, "nota", tela.NumeroAtual);
    Define(titulo, "sequencial_pedido", Campo(QStringLiteral("sequencial_pedido")).AsFloat());
    Define(titulo, "sequencial_nota_saida", Campo(QStringLiteral("sequencial_nota_saida")).AsFloat());
    titulo.ExecSQL();
}

// Both counters move before the page check, so the check sees the line just taken and may reset
// them for a new page.
void Corrida::AvancaLinhaItem() {
    ++linha;
    ++linhasItens;
    if (quebraPagina) quebraPagina();
}

// The limit itself still fits: with a limit of 13, the 13th counted line passes and the 14th stops
// the run.
void Corrida::VerificaLimiteItens(int limite) const {
    if (linhasItens <= limite) return;
    U_Layouts::ParaNoLimiteItens();
}

// --- Numbering and the printed mark ----------------------------------------------

void ImprimeCadaNota(print::TextPrinter& rd, db::Query& notas, const std::function<void()>& imprime,
                     const std::function<void()>& antes) {
    try {
        if (antes) antes();
        // An empty selection skips the loop and still reaches the close below. Three invoices ask
        // for two new pages, since the first asks for none.
        for (bool primeira = true; !notas.Eof(); primeira = false) {
            // The page count is taken before the new page is requested, so it covers just the
            // earlier invoices, and the pages of a failing one lie beyond it.
            U_Layouts::NotaDoDocumento(rd, primeira ? 0 : rd.PaginasAbertas(), [&] {
                if (!primeira) rd.NovaPagina();
                imprime();
            });
            notas.Next();
        }
        notas.Close();
    } catch (...) {
        rd.Fechar();
        throw;
    }
    rd.Fechar();
}

void Numera(Corrida& corrida, const QString& tagTrava, double (*ajuste)(double)) {
    hostabi::TF_Nota_Faturada& tela = corrida.tela;
    // The lock has to come before the state is read; read earlier, the state could be outdated by
    // another workstation that prints the invoice in between.
    U_Numeracao::TravaSequencia(tagTrava);
    corrida.LeGravado();
    if (corrida.JaImpressa()) {
        // With 500 given and an invoice already printed as 321, 500 is kept aside and the screen's
        // number becomes 321 for this invoice.
        if (tela.NumeroInformado > 0) corrida.informadoSeguinte = tela.NumeroAtual;
        tela.NumeroAtual = corrida.NumeroGravado();
        return;
    }
    if (tela.NumeroInformado > 0) return;
    const double proxima = ProximaNota(corrida.Campo(QStringLiteral("Codigo_Empresa")).AsFloat(), tagTrava);
    tela.NumeroAtual = ajuste ? ajuste(proxima) : proxima;
}

void SegueNumeroInformado(Corrida& corrida, bool marcada) {
    hostabi::TF_Nota_Faturada& tela = corrida.tela;
    if (tela.NumeroInformado <= 0) return;
    // The kept number goes first: after the reprint of 321 the screen returns to 500. Otherwise a
    // marked 500 becomes 501, and an unmarked one, such as a preview, leaves 500 in place.
    if (corrida.informadoSeguinte) tela.NumeroAtual = *corrida.informadoSeguinte;
    else if (marcada) tela.NumeroAtual += 1;
}

namespace {

void ExecutaMarca(const Corrida& corrida) {
    db::Query& marca = corrida.tela.Q_Atualiza_NotaC();
    marca.Close();
    Define(marca, "nota", corrida.tela.NumeroAtual);
    Define(marca, "empresa", corrida.Campo(QStringLiteral("codigo_empresa")).AsFloat());
    Define(marca, "sequencial_pedido", corrida.Campo(QStringLiteral("sequencial_pedido")).AsFloat());
    Define(marca, "sequencial_nota_saida", corrida.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat());
    Define(marca, "serie", corrida.Campo(QStringLiteral("serie_categoria")).AsString());
    Define(marca, "especie", corrida.Campo(QStringLiteral("especie_categoria")).AsString());
    marca.ExecSQL();
}

void MarcaImpressa(Corrida& corrida) {
    // A preview and a reprint leave the mark alone: the first is not meant to record a number, the
    // second already has one.
    const bool marca = !corrida.rd.OpcoesPreview.Preview && !corrida.JaImpressa();
    if (marca)
        MarcaSemDuplicar(corrida.Campo(QStringLiteral("codigo_empresa")).AsFloat(), corrida.tela.NumeroAtual,
                         corrida.Campo(QStringLiteral("sequencial_nota_saida")).AsFloat(), [&] { ExecutaMarca(corrida); });
    // Runs without a mark too, because a reprint has to give back the number that was kept aside.
    SegueNumeroInformado(corrida, marca);
}

// One invoice: its own document, opened by a component of this step, so that an
// invoice that fails goes away with it and never reaches paper with a number its
// mark did not record; the failure goes on to the host. The number is drawn,
// the receivables renumbered and the invoice marked in one transaction under
// the number table's lock, which the mark's commit ends: no other workstation
// can draw, mark or reprint the invoice in between, and the whole of it is one
// commit. A completed invoice is closed after that commit, printed or
// previewed, and so is the part composed before the item limit.
void ImprimeNota(hostabi::TF_Nota_Faturada& tela, const Layout& layout) {
    print::TextPrinter& rd = tela.RDprint();
    print::TextPrinter abertura;
    abertura.OnError = rd.OnError;
    abertura.Abrir();
    // Cancel discards the document: the invoice is neither numbered nor marked.
    if (!rd.Setup()) SilentAbort();
    // Decided after the set-up dialog, so that it follows the preview choice as it then stands.
    // Printing from the preview is disabled because a previewed invoice is not marked, and its
    // number would reach paper unrecorded.
    rd.OpcoesPreview.BotaoImprimir = rd.OpcoesPreview.Preview ? print::EstadoBotao::Inativo : print::EstadoBotao::Ativo;
    Corrida corrida(tela, layout.programa);
    try {
        // The order is fixed: the form prints the number Numera settles, and the mark records that
        // number only once the page has been composed without failing.
        EmTransacao([&] {
            Numera(corrida, layout.programaNaTrava ? layout.programa : QString());
            layout.compoe(corrida);
            MarcaImpressa(corrida);
        });
    } catch (const U_Layouts::LimiteItens&) {
        // Closing here keeps the part composed before the item limit; other failures skip this
        // close and let the document go with the local component.
        rd.Fechar();
        throw;
    }
    // Moves on only after the transaction, since numbering, composing and marking all read this
    // row. The loop in Executa relies on this step to end.
    corrida.nota.Next();
    rd.Fechar();
}

}  // namespace

// --- The run -------------------------------------------------------------------------

void RestringeNotas(hostabi::TF_Nota_Faturada& tela, const QString& select) {
    db::Query& notas = tela.Q_Imprime_Nota();
    notas.Close();
    notas.SQL().BeginUpdate();
    notas.SQL().Clear();
    notas.SQL().Add(select);
    // The keys are read when the query opens, so they have to be in the table by then.
    notas.SQL().Add(QStringLiteral(
        " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 0)"));
    notas.SQL().Add(QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
    notas.SQL().EndUpdate();
    notas.Open();
    notas.First();
}

// Looks the company up in the database by the key of the screen's invoice. With no current
// invoice, or one without a company, it returns and the caller goes on with its own layout.
void DespachaEmpresa(hostabi::TF_Nota_Faturada& tela, std::initializer_list<Irma> irmas) {
    db::Query empresa(Data_Base());
    empresa.SQL().Add(QStringLiteral(" SELECT /*PRG#6197*/ codigo_empresa"));
    empresa.SQL().Add(QStringLiteral("   FROM tarvo_mat.nota_saida"));
    empresa.SQL().Add(QStringLiteral("  WHERE sequencial_nota_saida = :nota_saida"));
    const db::DataSet& atual = tela.Q_Nota_Fiscal();
    if (!atual.Active() || atual.IsEmpty()) return;
    Define(empresa, "nota_saida", atual.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    empresa.Open();
    const db::Value codigo = empresa.FieldByName(QStringLiteral("codigo_empresa")).Value();
    empresa.Close();
    if (codigo.IsNull()) return;
    DespachaEmpresa(tela, codigo.AsFloat(), irmas);
}

void DespachaEmpresa(hostabi::TF_Nota_Faturada& tela, double empresa, std::initializer_list<Irma> irmas) {
    for (const Irma& irma : irmas) {
        if (empresa != irma.empresa) continue;
        // The first match wins. The abort after it keeps the calling layout from printing the same
        // selection a second time.
        irma.layout(tela);
        SilentAbort();
    }
}

// The geometry goes to the shared printer before the first document is opened. The loop has no
// step of its own, because ImprimeNota advances the query; an empty selection prints nothing.
void Executa(hostabi::TF_Nota_Faturada& tela, const Layout& layout) {
    print::TextPrinter& rd = tela.RDprint();
    rd.TamanhoQteLinhas = layout.pagina.linhas;
    rd.TamanhoQteColunas = layout.pagina.colunas;
    rd.TamanhoQteLPP = layout.pagina.lpp;
    rd.FonteTamanhoPadrao = layout.pagina.fonte;
    rd.UsaGerenciadorImpr = layout.pagina.spooler;
    RestringeNotas(tela, tela.BaseNotaFiscal);
    while (!tela.Q_Imprime_Nota().Eof()) ImprimeNota(tela, layout);
    tela.Q_Imprime_Nota().Close();
}

QString CnpjDestinatario(const QString& tipoPessoa, const QString& cgc) {
    if (tipoPessoa == u"E") return QStringLiteral("00.000.000/0000-00");
    return CnpjCliente(tipoPessoa, cgc);
}

QString CnpjCliente(const QString& tipoPessoa, const QString& cgc) {
    if (cgc.isEmpty()) return QString();
    return tipoPessoa == u"J" ? MascaraCnpj(cgc) : MascaraCpf(cgc);
}

// The f format with no decimals avoids the exponent that Qt's default would give, so 1234567 does
// not become 1.23457e+06; a fraction is rounded.
QString Digitos(double numero) { return QString::number(numero, 'f', 0); }

// Writes three keys and leaves others in the table alone. Called again for another invoice it
// replaces all three, so no value of the previous recipient stays.
void ValoresDestinatario(const db::DataSet& nota, QHash<QString, db::Value>& valores) {
    const QString tipo = nota.FieldByName(QStringLiteral("tipo_pessoa")).AsString();
    valores[QStringLiteral("@CNPJ")] = CnpjDestinatario(tipo, nota.FieldByName(QStringLiteral("CGC_CLIENTE")).AsString());
    valores[QStringLiteral("@INSCRICAO")] = tipo == u"E" ? db::Value(QStringLiteral("ISENTO"))
                                                         : nota.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")).Value();
    valores[QStringLiteral("@NATUREZA")] = CodigoNatureza(nota.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString());
}

void AbreParametros(hostabi::TF_Nota_Faturada& tela) {
    db::Query& parametros = tela.Q_Parametros();
    parametros.Close();
    Define(parametros, "CODIGO_EMPRESA", U_TARVO::EmpresaAtual());
    parametros.Open();
}

db::Value FreteTotais(hostabi::TF_Nota_Faturada& tela, const db::DataSet& nota, const QString& tipoFrete) {
    AbreParametros(tela);
    const db::Query& parametros = tela.Q_Parametros();
    db::Query& frete = tela.Q_Frete();
    frete.Close();
    Define(frete, "sequencial_nota_saida", nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
    Define(frete, "TIPO_FRETE", tipoFrete);
    frete.Open();
    // Both conditions must hold to drop the freight. With imprime_frete_nota 0 and tipo_frete 2
    // the result is 0; if either of them is 1, the invoice's own freight is used.
    const bool semFrete = parametros.FieldByName(QStringLiteral("imprime_frete_nota")).AsFloat() == 0 &&
                          frete.FieldByName(QStringLiteral("tipo_frete")).AsFloat() != 1;
    return semFrete ? db::Value(0.0) : nota.FieldByName(QStringLiteral("frete")).Value();
}

db::Query& AbreResumo(hostabi::TF_Nota_Faturada& tela, double notaSaida) {
    db::Query& resumo = tela.Q_Resumo();
    resumo.Close();
    Define(resumo, "Sequencial_nota_saida", notaSaida);
    resumo.Open();
    return resumo;
}

db::Query& AbreObservacoes(hostabi::TF_Nota_Faturada& tela, const QStringList& sql, double notaSaida) {
    db::Query& observacao = tela.Q_Observacao();
    observacao.Close();
    observacao.SQL().Assign(sql);
    Define(observacao, "sequencial_nota_saida", notaSaida);
    observacao.Open();
    return observacao;
}

// Reads both counts as the queries stand and opens neither, so the caller must have them open on
// the right invoice.
bool Rorovade(hostabi::TF_Nota_Faturada& tela) {
    return tela.Q_VerificaRorovade().FieldByName(QStringLiteral("quantidade")).AsFloat() > 0 ||
           tela.Q_VerificaDistribuicao().FieldByName(QStringLiteral("Quantidade")).AsFloat() > 0;
}

QStringList ObservacoesDaTela(hostabi::TF_Nota_Faturada& tela, bool rorovade) {
    return (rorovade ? tela.Q_ObservacaoRorovade() : tela.Q_Observacao_MetodoC()).SQL().ToStringList();
}

db::Query& AbreItens(hostabi::TF_Nota_Faturada& tela, double notaSaida) {
    db::Query& itens = tela.Q_Item_Nota();
    itens.Close();
    itens.SQL().Assign(tela.Q_Item_Nota_Astomar().SQL().ToStringList());
    Define(itens, "sequencial_nota_saida", notaSaida);
    itens.Open();
    return itens;
}

namespace {

// The first column of the first row of a statement, as text; empty without a row.
QString Primeiro(db::Query& query) {
    query.Open();
    return query.IsEmpty() ? QString() : query.Fields(0).AsString();
}

}  // namespace

QString NumeroContrato(const QString& programa, double notaSaida) {
    db::Query contrato(Data_Base());
    contrato.SQL().Assign({
        QStringLiteral("SELECT /*%1*/ TARVO_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO ").arg(programa),
        QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA N"),
        QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida"),
    });
    Define(contrato, "seq_nota_saida", notaSaida);
    return Primeiro(contrato);
}

// Removes carriage returns and leaves line feeds, so the text can still be split into lines.
QString ObservacaoPedido(const QString& programa, double pedido) {
    db::Query observacao(Data_Base());
    observacao.SQL().Assign({
        QStringLiteral(" select /*%1*/ REPLACE(observacao_nota,CHR(13),'') observacao from tarvo_ven.pedido ").arg(programa),
        QStringLiteral("  where sequencial_pedido = :sequencial "),
    });
    Define(observacao, "sequencial", pedido);
    return Primeiro(observacao);
}

Serie SerieDaEmpresa(const QString& programa, double empresa) {
    db::Query parametros(Data_Base());
    parametros.SQL().Add(QStringLiteral("select /*%1*/ controla_numeracao_nota, serie from tarvo_ven.parametros ").arg(programa));
    parametros.SQL().Add(QStringLiteral(" where codigo_empresa = :empresa "));
    Define(parametros, "empresa", empresa);
    parametros.Open();
    if (parametros.IsEmpty()) return {};
    return {parametros.FieldByName(QStringLiteral("controla_numeracao_nota")).AsFloat() != 0,
            parametros.FieldByName(QStringLiteral("serie")).Value()};
}

// Both updates and the COMMIT form one block, so they are stored together or, on an error before
// the commit, not at all. The commit also ends the transaction open on that connection, and with
// it a number lock held there.
void MarcaComSerie(const QString& programa, const QString& serie, double notaSaida, double pedido) {
    db::Query marca(Data_Base());
    marca.SQL().Assign({
        QStringLiteral(" BEGIN "),
        QStringLiteral(" UPDATE /*%1*/ TARVO_MAT.NOTA_SAIDA ").arg(programa),
        QStringLiteral("    SET SITUACAO = 'I', "),
        QStringLiteral("        SERIE    = :serie  "),
        QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
        QStringLiteral(" UPDATE /*%1*/ TARVO_VEN.PEDIDO ").arg(programa),
        QStringLiteral("    SET DATA_IMPRESSAO_NOTA = SYSDATE "),
        QStringLiteral("  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; "),
        QStringLiteral(" COMMIT; "),
        QStringLiteral(" END; "),
    });
    Define(marca, "serie", serie);
    Define(marca, "sequencial_nota_saida", notaSaida);
    Define(marca, "sequencial_pedido", pedido);
    marca.ExecSQL();
}

// There is no WHERE clause: the value comes from the first row, and an empty table gives a null
// value.
db::Value TabelaPauta(const QString& programa) {
    db::Query tabela(Data_Base());
    tabela.SQL().Add(QStringLiteral("SELECT /*%1*/ C.tabela_pauta  ").arg(programa));
    tabela.SQL().Add(QStringLiteral("  FROM tarvo.config_tarvo C"));
    tabela.Open();
    return tabela.IsEmpty() ? db::Value() : tabela.FieldByName(QStringLiteral("tabela_pauta")).Value();
}

// DISTINCT folds the items, so three products under one classification give one row. The query
// stays open for the caller to walk.
void AbreClassificacoes(db::Query& classificacao, const QString& programa, double notaSaida) {
    classificacao.SQL().Assign({
        QStringLiteral(" SELECT /*%1*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, ").arg(programa),
        QStringLiteral("        CF.CODIGO_NCM Classificacao_Fiscal "),
        QStringLiteral("   FROM Tarvo_Fis.Classificacao_Fiscal CF, "),
        QStringLiteral("        TARVO_VEN.PRODUTO P, "),
        QStringLiteral("        TARVO_VEN.ITEM_SAIDA_PRODUTO NS "),
        QStringLiteral("  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal "),
        QStringLiteral("    AND P.Sequencial_Produto                = NS.Sequencial_Produto "),
        QStringLiteral("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA "),
    });
    Define(classificacao, "SEQ_NOTA", notaSaida);
    classificacao.Open();
}

}  // namespace U_Impressao_Nota_Saida
