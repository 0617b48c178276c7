#include "export_sales/U_OrdemVendaProforma.h"

#include "export_sales/U_OrdemVendaConsultas.h"
#include "export_sales/U_OrdemVendaExportacaoBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"

namespace U_OrdemVendaProforma {

namespace {

namespace Banco = U_OrdemVendaExportacaoBanco;
namespace Consultas = U_OrdemVendaConsultas;
using F = TF_OrdemVendaExportacaoDetalhe;
using Consultas::Mensagem;

db::Field& Campo(F& f, const char* nome) { return Consultas::Ordem(f).FieldByName(QString::fromLatin1(nome)); }

bool Editando(F& f) {
    const db::DataSetState estado = Consultas::Ordem(f).State();
    return estado == db::DataSetState::Edit || estado == db::DataSetState::Insert;
}

void Limpa(F& f, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        if (!Campo(f, c).IsNull()) Campo(f, c).Clear();
}

// A refusal: its message (warning), the user kept in the number edit, the step
// ended.
[[noreturn]] void Recusa(F& f, Mensagem m) {
    Consultas::Avisa(f, m, ui::MsgDlgType::Warning);
    if (f.ActiveControl() != f.dbeNumeroProforma && f.dbeNumeroProforma->CanFocus()) f.dbeNumeroProforma->SetFocus();
    SilentAbort();
}

int Inteiro(db::Query& q, const char* coluna) { return q.FieldByName(QString::fromLatin1(coluna)).AsInteger(); }
QString Texto(db::Query& q, const char* coluna) { return q.FieldByName(QString::fromLatin1(coluna)).AsString(); }

// The switches of the proforma's company the checks follow.
struct TChaves {
    bool workflow = false, aceiteWeb = false, distribuiProducao = false;
};

// The checks a proforma must pass to be linked, in the order they are made.
struct TVerificacao {
    bool (*aplica)(const TChaves&);
    bool (*passa)(db::Query&);
    Mensagem mensagem;
};

const TVerificacao kVerificacoes[] = {
    {[](const TChaves&) { return true; }, [](db::Query& q) { return !q.IsEmpty(); }, Consultas::ProformaNaoLocalizada},
    {[](const TChaves&) { return true; }, [](db::Query& q) { return !Texto(q, "CODIGO_IMPORTADOR").isEmpty(); },
     Consultas::ProformaSemImportador},
    {[](const TChaves&) { return true; }, [](db::Query& q) { return Inteiro(q, "QTDE_ITENS") > 0; },
     Consultas::ProformaSemItens},
    {[](const TChaves&) { return true; }, [](db::Query& q) { return Inteiro(q, "QTDE_ITENS_SEM_PRODUTO") == 0; },
     Consultas::ProformaItemSemProduto},
    {[](const TChaves& c) { return c.distribuiProducao; },
     [](db::Query& q) { return Inteiro(q, "QTDE_EMPRESAS_PRODUCAO") > 0; }, Consultas::ProformaSemEmpresaProducao},
    {[](const TChaves& c) { return c.workflow; },
     [](db::Query& q) {
         const QString s = Texto(q, "SITUACAO_APROVACAO");
         return s != u"P" && s != u"R";
     },
     Consultas::ProformaNaoAprovada},
    {[](const TChaves& c) { return c.aceiteWeb; },
     [](db::Query& q) {
         const QString s = Texto(q, "SITUACAO");
         return s == u"O" || s == u"V";
     },
     Consultas::ProformaNaoAceita},
    {[](const TChaves&) { return true; }, [](db::Query& q) { return Texto(q, "REGULARIZADO") == u"S"; },
     Consultas::ProformaNaoRegularizada},
};

void AbreProforma(F& f, const QString& numero) {
    db::Query& q = *f.Q_Proforma;
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Campo(f, "CODIGO_EMPRESA").Value());
    q.ParamByName(QStringLiteral("NUMERO_PROFORMA")).SetAsString(numero);
    q.ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetValue(Campo(f, "ID_ORDEM_VENDA").Value());
    q.Open();
}

// The proforma of that number passes every check, or the number is emptied and the
// step ends with the first failed check's message.
void Confere(F& f, const QString& numero) {
    AbreProforma(f, numero);
    db::Query& q = *f.Q_Proforma;
    const double empresa = q.IsEmpty() ? Campo(f, "CODIGO_EMPRESA").AsFloat() : q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    TChaves chaves;
    chaves.workflow = Banco::ParametroExportacao(empresa, "UTILIZA_WORKFLOW_PROFORMA").AsInteger() == 1;
    chaves.aceiteWeb = Banco::ParametroExportacao(empresa, "UTILIZA_PROCESSO_WEB_PROFORMA").AsInteger() == 1;
    chaves.distribuiProducao =
        Banco::ParametroExportacao(Campo(f, "CODIGO_EMPRESA").AsFloat(), "DISTRIBUI_PRODUCAO_ENCOMENDADA").AsInteger() == 1;
    for (const TVerificacao& v : kVerificacoes) {
        if (!v.aplica(chaves) || v.passa(q)) continue;
        Limpa(f, {"ID_PROFORMA", "NUMERO_PROFORMA", "IMPORTADOR_PROFORMA"});
        Recusa(f, v.mensagem);
    }
}

// The terms a proforma fixes, in the order they are copied: the order's column and
// the proforma's.
const std::pair<const char*, const char*> kCopiados[] = {
    {"PRE_PAGAMENTO", "PRE_PAGAMENTO"},     {"CODIGO_MOEDA", "CODIGO_MOEDA"},
    {"CODIGO_CLIENTE", "CODIGO_IMPORTADOR"}, {"CODIGO_PAIS", "CODIGO_PAIS"},
    {"PORTO_DESTINO", "PORTO_DESTINO"},     {"CODIGO_FORMA_PAGAMENTO", "CODIGO_FORMA_PAGAMENTO"},
    {"CODIGO_INCOTERMS", "CODIGO_INCOTERMS"},
};

void AtualizaEmpresasProducao(F& f) {
    db::Query& q = *f.Q_AtualizaEmpresaProducaoProforma;
    q.ParamByName(QStringLiteral("ID_ORDEM_VENDA")).SetValue(Campo(f, "ID_ORDEM_VENDA").Value());
    q.ParamByName(QStringLiteral("ID_PROFORMA")).SetValue(Campo(f, "ID_PROFORMA").Value());
    q.Prepare();
    q.ExecSQL();
    q.UnPrepare();
}

}  // namespace

QStringList SQL_Proforma() {
    return {
        QStringLiteral("SELECT P.ID_PROFORMA, P.NUMERO_PROFORMA, NVL(P.IMPORTADOR, EP.NOME) IMPORTADOR_PROFORMA,"),
        QStringLiteral("       (SELECT MIN(O.ID_ORDEM_VENDA) FROM TARVO_VEN.ORDEM_VENDA O"),
        QStringLiteral("         WHERE O.ID_PROFORMA = P.ID_PROFORMA) ID_ORDEM_VENDA,"),
        QStringLiteral("       P.DATA_EMISSAO, P.CODIGO_IMPORTADOR, P.PAIS_DESTINO, P.PORTO_DESTINO, P.CODIGO_MOEDA,"),
        QStringLiteral("       P.CODIGO_EMPRESA, P.PORTO_ORIGEM, P.ID_FORMA_PAGAMENTO_EXPORTACAO,"),
        QStringLiteral("       NVL(P.SITUACAO_APROVACAO, 'A') SITUACAO_APROVACAO, NVL(P.REGULARIZADO, 'N') REGULARIZADO,"),
        QStringLiteral("       NVL(P.SITUACAO, 'A') SITUACAO, NVL(P.PRE_PAGAMENTO, 'P') PRE_PAGAMENTO, P.ID_INCOTERMS,"),
        QStringLiteral("       PD.CODIGO_PAIS, FP.CODIGO_FORMA_PAGAMENTO, IC.CODIGO_INCOTERMS,"),
        QStringLiteral("       PO.DESCRICAO DESCRICAO_PORTO_ORIGEM, PDE.DESCRICAO DESCRICAO_PORTO_DESTINO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM TARVO_VEN.PROFORMA_ITEM I WHERE I.ID_PROFORMA = P.ID_PROFORMA) QTDE_ITENS,"),
        QStringLiteral("       (SELECT COUNT(*) FROM TARVO_VEN.PROFORMA_ITEM I WHERE I.ID_PROFORMA = P.ID_PROFORMA"),
        QStringLiteral("           AND I.SEQUENCIAL_PRODUTO IS NULL) QTDE_ITENS_SEM_PRODUTO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM TARVO_VEN.PROFORMA_LINHA_PRODUCAO L"),
        QStringLiteral("         WHERE L.ID_PROFORMA = P.ID_PROFORMA) QTDE_EMPRESAS_PRODUCAO"),
        QStringLiteral("  FROM TARVO_VEN.PROFORMA P, TARVO_VEN.PARAMETRO_EXPORTACAO PE, TARVO_FIS.PAIS PD,"),
        QStringLiteral("       TARVO_VEN.ENTIDADE EP, TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO FP, TARVO_VEN.INCOTERMS IC,"),
        QStringLiteral("       TARVO_VEN.PORTO PO, TARVO_VEN.PORTO PDE"),
        QStringLiteral(" WHERE PE.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("   AND PD.ID_PAIS = P.PAIS_DESTINO"),
        QStringLiteral("   AND EP.CODIGO_ENTIDADE(+) = P.CODIGO_IMPORTADOR"),
        QStringLiteral("   AND FP.ID_FORMA_PAGAMENTO_EXPORTACAO(+) = P.ID_FORMA_PAGAMENTO_EXPORTACAO"),
        QStringLiteral("   AND IC.ID_INCOTERMS(+) = P.ID_INCOTERMS"),
        QStringLiteral("   AND PO.SEQUENCIAL_PORTO(+) = P.PORTO_ORIGEM"),
        QStringLiteral("   AND PDE.SEQUENCIAL_PORTO(+) = P.PORTO_DESTINO"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND P.NUMERO_PROFORMA = :NUMERO_PROFORMA"),
        QStringLiteral("   AND (NVL(P.SITUACAO, 'A') = 'V'"),
        QStringLiteral("        OR (NVL(P.SITUACAO, 'A') = 'O' AND NVL(PE.UTILIZA_PROCESSO_WEB_PROFORMA, 0) = 1)"),
        QStringLiteral("        OR (NVL(P.SITUACAO, 'A') = 'F' AND NVL(PE.UTILIZA_PROCESSO_WEB_PROFORMA, 0) <> 1))"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TARVO_VEN.ORDEM_VENDA O"),
        QStringLiteral("                    WHERE O.ID_PROFORMA = P.ID_PROFORMA AND O.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TARVO_VEN.ORDEM_VENDA_PROFORMA X"),
        QStringLiteral("                    WHERE X.ID_PROFORMA = P.ID_PROFORMA AND X.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA)"),
    };
}

QStringList SQL_AtualizaEmpresaProducaoProforma() {
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("  DELETE FROM TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA;"),
        QStringLiteral("  INSERT INTO TARVO_VEN.ORDEM_VENDA_LINHA_PRODUCAO"),
        QStringLiteral("         (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_LINHA_PRODUCAO, ID_ORDEM_VENDA, CODIGO_EMPRESA)"),
        QStringLiteral("  SELECT TARVO_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO.NEXTVAL, NULL, :ID_ORDEM_VENDA, L.CODIGO_EMPRESA"),
        QStringLiteral("    FROM TARVO_VEN.PROFORMA_LINHA_PRODUCAO L WHERE L.ID_PROFORMA = :ID_PROFORMA;"),
        QStringLiteral("END;"),
    };
}

void btnProformaClick(F& f) {
    db::Params p;
    p.Add(QStringLiteral("codigo_empresa"), Campo(f, "CODIGO_EMPRESA").Value());
    p.Add(QStringLiteral("id_ordem_venda"), Campo(f, "ID_ORDEM_VENDA").Value());
    p.Add(QStringLiteral("id_proforma"), Campo(f, "ID_PROFORMA").Value());
    const db::Value numero = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT pf.id_proforma \"Código\", pf.numero_proforma \"Proforma\","
                       " NVL(pf.importador, e.nome) \"Importador\""
                       " FROM TARVO_VEN.PROFORMA pf, TARVO_VEN.ENTIDADE e, TARVO_VEN.PARAMETRO_EXPORTACAO pe"
                       " WHERE e.codigo_entidade(+) = pf.codigo_importador AND pe.codigo_empresa = pf.codigo_empresa"
                       " AND pf.codigo_empresa = :codigo_empresa"
                       " AND (pf.id_proforma = :id_proforma OR NOT EXISTS (SELECT 1 FROM TARVO_VEN.ORDEM_VENDA o"
                       " WHERE o.id_proforma = pf.id_proforma AND o.id_ordem_venda <> :id_ordem_venda))"
                       " AND NOT EXISTS (SELECT 1 FROM TARVO_VEN.ORDEM_VENDA_PROFORMA x"
                       " WHERE x.id_proforma = pf.id_proforma AND x.id_ordem_venda <> :id_ordem_venda)"
                       " AND (NVL(pf.situacao, 'A') = 'V'"
                       " OR (NVL(pf.situacao, 'A') = 'O' AND NVL(pe.utiliza_processo_web_proforma, 0) = 1)"
                       " OR (NVL(pf.situacao, 'A') = 'F' AND NVL(pe.utiliza_processo_web_proforma, 0) <> 1))"
                       " AND NVL(pf.situacao_aprovacao, 'A') = 'A' AND NVL(pf.regularizado, 'N') = 'S'"),
        p, 2, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
    if (numero.IsNull()) return;
    Campo(f, "NUMERO_PROFORMA").SetValue(numero);
    edtProformaExit(f);
}

void edtProformaExit(F& f) {
    if (!Editando(f)) return;
    const QString novo = Campo(f, "NUMERO_PROFORMA").AsString();
    const QString anterior = f.numeroProformaOld;
    if (novo == anterior) {
        if (novo.isEmpty()) Limpa(f, {"ID_PROFORMA", "IMPORTADOR_PROFORMA"});
        return;
    }
    if (!f.permiteAlterarProforma()) {
        Campo(f, "NUMERO_PROFORMA").SetAsString(anterior);
        Recusa(f, Consultas::ProformaNaoPermitida);
    }
    if (!novo.isEmpty()) {
        Confere(f, novo);
        Campo(f, "ID_PROFORMA").SetValue(f.Q_Proforma->FieldByName(QStringLiteral("ID_PROFORMA")).Value());
        Campo(f, "IMPORTADOR_PROFORMA").SetValue(f.Q_Proforma->FieldByName(QStringLiteral("IMPORTADOR_PROFORMA")).Value());
        f.abriuProdutosInvoice = false;
    } else {
        Limpa(f, {"ID_PROFORMA", "IMPORTADOR_PROFORMA"});
    }
    AplicaProforma(f, novo, anterior);
    f.numeroProformaOld = novo;
}

void AplicaProforma(F& f, const QString& novo, const QString& anterior) {
    if (novo != anterior) AbreProforma(f, novo);
    db::Query& q = *f.Q_Proforma;
    if (q.Active() && !q.IsEmpty()) {
        if (Editando(f))
            for (const auto& [campo, coluna] : kCopiados) {
                Campo(f, campo).SetValue(q.FieldByName(QString::fromLatin1(coluna)).Value());
                Consultas::SaidaDaColuna(f, campo);
            }
        AtualizaEmpresasProducao(f);
    }
    f.HabilitaCamposProforma();
}

void Liga(F& f) {
    f.Q_Proforma->SQL().Assign(SQL_Proforma());
    f.Q_AtualizaEmpresaProducaoProforma->SQL().Assign(SQL_AtualizaEmpresaProducaoProforma());
    f.btnProforma->OnClick = [&f](QObject*) { btnProformaClick(f); };
    f.dbeNumeroProforma->OnExit = [&f](QObject*) { edtProformaExit(f); };
    // F3 as the button, while the company lets the order name a proforma.
    f.dbeNumeroProforma->OnKeyDown = [&f](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && f.btnProforma->Enabled()) btnProformaClick(f);
    };
}

}  // namespace U_OrdemVendaProforma
