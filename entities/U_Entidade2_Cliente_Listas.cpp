/*
 * Runs the row actions of the client form's lists from table rows that say, per action, which
 * checks, saves and forms apply. Registra stores a row and points the form's buttons and grid
 * events at Acao, which goes through gate, row check, interim save of the client, the action
 * itself and the reopening, in that order. An action without a function of its own goes to
 * Protocolo, which obtains a form and calls the record methods of its base. For the delivery
 * places, PreparaLocalEntrega has to run before LocalEntrega and AbreLocalEntrega, since both use
 * the query it creates.
 */
#include "entities/U_Entidade2_Cliente_Listas.h"

#include <QPointer>
#include <stdexcept>

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_Enderecos.h"
#include "entities/U_Entidade2_Cliente_Local_Entrega.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

namespace U_Entidade2_Cliente_Listas {

using U_Entidade2_Cliente::TF_Entidade2_Cliente;

namespace {

// Select, insert and update are all built from these names, so a column added here reaches the
// three statements. The name doubles as the bind parameter: UF becomes "UF = :UF" in the update.
const char* const kColunasLocalEntrega[] = {
    "SEQUENCIAL_LOCAL_ENTREGA", "CODIGO_CLIENTE", "CODIGO_LOCAL",       "CODIGO_CIDADE",    "UF",
    "ENDERECO",                 "NUMERO",         "BAIRRO",             "CIDADE",           "CEP",
    "TELEFONE",                 "CNPJ_COBRANCA",  "INSCRICAO_ESTADUAL", "NUMERO_MATRICULA", "ITINERARIO",
    "RAZAO_SOCIAL",             "LATITUDE",       "LONGITUDE",          "PONTO_REFERENCIA",
};

QStringList ColunasLocalEntrega() {
    QStringList c;
    for (const char* nome : kColunasLocalEntrega) c << QString::fromLatin1(nome);
    return c;
}

// The location column of the grid is the map button's place; it holds no data.
QString SQL_LocalEntrega() {
    // The literal supplies the first "L." and the separator the others. The constant LOCALIZACAO
    // column exists so that the grid has a field to hang the map button on; LocalEntrega looks the
    // column up by that name.
    return QStringLiteral("SELECT /*PRG#4358*/ L.") + ColunasLocalEntrega().join(QStringLiteral(", L.")) +
           QStringLiteral(
               ",\n       'Mapa' LOCALIZACAO\n  FROM TARVO_FIN.LOCAL_ENTREGA L\n WHERE L.CODIGO_CLIENTE = "
               ":CODIGO_CLIENTE\n ORDER BY L.SEQUENCIAL_LOCAL_ENTREGA");
}

QString SQL_InsereLocalEntrega() {
    const QStringList c = ColunasLocalEntrega();
    return QStringLiteral("INSERT /*PRG#4358*/ INTO TARVO_FIN.LOCAL_ENTREGA\n  (") + c.join(QStringLiteral(", ")) +
           QStringLiteral(")\nVALUES\n  (:") + c.join(QStringLiteral(", :")) + QStringLiteral(")");
}

// The key is in the SET list too, so the WHERE goes by the OLD_ parameter, not by the new value.
QString SQL_AlteraLocalEntrega() {
    QStringList sets;
    for (const QString& c : ColunasLocalEntrega()) sets << c + QStringLiteral(" = :") + c;
    return QStringLiteral("UPDATE /*PRG#4358*/ TARVO_FIN.LOCAL_ENTREGA SET\n  ") + sets.join(QStringLiteral(",\n  ")) +
           QStringLiteral("\nWHERE SEQUENCIAL_LOCAL_ENTREGA = :OLD_SEQUENCIAL_LOCAL_ENTREGA");
}

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// The record protocol of the form's base.
void ChamaProtocolo(ui::Form& f, TOperacao operacao, db::Query& q) {
    // The base is found by dynamic_cast; a form that derives from neither falls through to the
    // logic_error at the end.
    if (auto* g2 = dynamic_cast<C_DetailGrid2::TF_DetailGrid2*>(&f)) {
        switch (operacao) {
            case TOperacao::Adiciona: g2->NovoRegistro(q); return;
            case TOperacao::Modifica: g2->AlteraRegistro(q); return;
            case TOperacao::Exclui: g2->ExcluiRegistro(q); return;
        }
    }
    if (auto* g5 = dynamic_cast<C_DetailGrid5::TF_DetailGrid5*>(&f)) {
        switch (operacao) {
            case TOperacao::Adiciona: g5->NovoRegistro(q); return;
            case TOperacao::Modifica: g5->AlteraRegistro(q); return;
            case TOperacao::Exclui: g5->ExcluiRegistro(q, true, 0); return;
        }
    }
    throw std::logic_error("O formulário " + f.objectName().toStdString() + " não é um formulário de registro.");
}

}  // namespace

TListasCliente::TListasCliente(TF_Entidade2_Cliente& form) : form_(form) {}

TListasCliente::~TListasCliente() = default;

// The first match wins, so names have to be unique for Executa to reach every list. The pointer
// stays owned by listas_.
const TLista* TListasCliente::Lista(const QString& nome) const {
    for (const auto& l : listas_)
        if (l->nome == nome) return l.get();
    return nullptr;
}

// Goes through Acao, so the button's gate applies here too: with the button disabled the call
// returns without acting. An unknown name throws.
void TListasCliente::Executa(const QString& nome, TOperacao operacao) {
    const TLista* l = Lista(nome);
    if (!l) throw std::logic_error("Lista desconhecida: " + nome.toStdString());
    Acao(*l, operacao);
}

// The enum value is the array index, so botoes and passos must keep the order Adiciona, Modifica,
// Exclui. An empty name gives nullptr, which callers take as "no button to ask".
ui::Control* TListasCliente::Botao(const TLista& lista, TOperacao operacao) const {
    const QString& nome = lista.botoes[std::size_t(operacao)];
    return nome.isEmpty() ? nullptr : form_.Find<ui::Control>(nome);
}

void TListasCliente::Registra(TLista lista) {
    // The row goes to the heap before any handler is made: the handlers keep a reference to it,
    // and when the vector grows only the pointers move, not the rows.
    listas_.push_back(std::make_unique<TLista>(std::move(lista)));
    const TLista& l = *listas_.back();
    for (TOperacao op : {TOperacao::Adiciona, TOperacao::Modifica, TOperacao::Exclui})
        if (ui::Control* b = Botao(l, op)) b->OnClick = [this, &l, op](QObject*) { Acao(l, op); };
    LigaGrade(l);
}

void TListasCliente::LigaGrade(const TLista& l) {
    ui::DBGrid* grade = form_.Find<ui::DBGrid>(l.grade);
    if (!grade) return;
    // Without a button the action runs. For a row whose portao is off this is the only test of the
    // button, since Acao then makes none.
    auto quandoHabilitado = [this, &l](TOperacao op) {
        ui::Control* b = Botao(l, op);
        if (!b || b->Enabled()) Acao(l, op);
    };
    if (!l.menu.empty()) {
        auto* menu = new ui::PopupMenu(&form_, QStringLiteral("pm") + l.grade);
        int i = 0;
        for (const TItemMenu& item : l.menu) {
            ui::MenuItem* m = menu->Add(l.grade + QString::number(++i), item.legenda, item.atalho);
            const TOperacao op = item.operacao;
            // Even with menuDireto the action passes through Acao, whose own gate still holds
            // unless portao is off.
            m->OnClick = [this, &l, op, quandoHabilitado](QObject*) {
                if (l.menuDireto) Acao(l, op);
                else quandoHabilitado(op);
            };
        }
        grade->SetPopupMenu(menu);
    }
    switch (l.duploClique) {
        case TDuploClique::Nenhum: break;
        case TDuploClique::ModificaHabilitado:
            grade->OnDblClick = [quandoHabilitado](QObject*) { quandoHabilitado(TOperacao::Modifica); };
            break;
        case TDuploClique::Modifica:
            grade->OnDblClick = [this, &l](QObject*) { Acao(l, TOperacao::Modifica); };
            break;
        case TDuploClique::ModificaComLinhas:
            grade->OnDblClick = [this, &l](QObject*) {
                if (l.consulta->Active() && !l.consulta->IsEmpty()) Acao(l, TOperacao::Modifica);
            };
            break;
    }
    if (l.ordenaPorTitulo)
        grade->OnTitleClick = [grade](ui::GridColumn& c) { C_PesquisaGlobal::OrdenaGridPorColuna(*grade, c); };
}

// True lets the action go on. Example: the save fails with Para, the result is false and Acao
// stops; with Ignora it is true. In both cases editaDepois puts the client back into edit, but
// only if the save took it out of it.
bool TListasCliente::GravaClienteAntes(const TPassos& passos) {
    db::Query& cliente = *form_.qryCliente;
    if (passos.gravacao == TGravacao::Nenhuma || !Editando(cliente)) return true;
    const bool gravou = form_.GravaCliente();
    if (passos.editaDepois && !Editando(cliente)) cliente.Edit();
    return gravou || passos.gravacao == TGravacao::Ignora;
}

void TListasCliente::Acao(const TLista& l, TOperacao operacao) {
    const TPassos& p = l.passos[std::size_t(operacao)];
    if (p.portao) {
        ui::Control* b = Botao(l, operacao);
        if (b && !b->Enabled()) return;
    }
    // Tested before the interim save, so an empty list ends the action without having saved the
    // client.
    if (p.exigeLinha && (!l.consulta->Active() || l.consulta->IsEmpty())) {
        ui::MessageDlgCaption(QStringLiteral(".:: Advertência ::."),
                              QStringLiteral("Não existe nenhum registro para ser excluído!"), ui::MsgDlgType::Warning,
                              ui::mbOK);
        return;
    }
    if (!GravaClienteAntes(p)) return;
    // Reopens with the parameter values already bound; AbreLocalEntrega is the one that binds the
    // client's code anew.
    const auto reabre = [&] {
        if (!p.reabre) return;
        l.consulta->Close();
        l.consulta->Open();
    };
    // An own action that returns early, say on a declined question, counts as finished and the
    // list is reopened too. After an error the list is reopened first and the error then goes on.
    try {
        if (p.propria) p.propria();
        else Protocolo(l, operacao);
    } catch (...) {
        reabre();
        throw;
    }
    reabre();
}

void TListasCliente::Protocolo(const TLista& l, TOperacao operacao) {
    // A QPointer turns null if the form is destroyed during the call, so Libera, which refers to
    // this same pointer, does not free it twice. The long-lived form is not held here and is
    // therefore not released.
    QPointer<ui::Form> criado = l.subFormulario.cria ? l.subFormulario.cria() : nullptr;
    struct Libera {
        QPointer<ui::Form>& f;
        ~Libera() {
            if (f) f->Free();
        }
    } libera{criado};
    ui::Form* f = criado ? criado.data() : l.subFormulario.permanente ? l.subFormulario.permanente() : nullptr;
    if (!f) throw std::logic_error("A lista " + l.nome.toStdString() + " não tem formulário de registro.");
    try {
        ChamaProtocolo(*f, operacao, *l.consulta);
    } catch (...) {
        if (!l.subFormulario.engoleErros) throw;
        // The list stays as it was before the action.
        if (Editando(*l.consulta)) l.consulta->Cancel();
    }
}

void PreparaLocalEntrega(TF_Entidade2_Cliente& f) {
    f.qryLocalEntrega = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                                    QStringLiteral("qryLocalEntrega"));
    db::Query& q = *f.qryLocalEntrega;
    q.SQL().SetText(SQL_LocalEntrega());
    f.Upd_LocalEntrega.InsertSQL().SetText(SQL_InsereLocalEntrega());
    f.Upd_LocalEntrega.ModifySQL().SetText(SQL_AlteraLocalEntrega());
    f.Upd_LocalEntrega.DeleteSQL().SetText(QStringLiteral(
        "DELETE /*PRG#4358*/ FROM TARVO_FIN.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = :OLD_SEQUENCIAL_LOCAL_ENTREGA"));
    // Posted rows wait in the query's cache until ApplyUpdates sends them through the statements
    // set above.
    q.SetCachedUpdates(true);
    q.SetUpdateObject(&f.Upd_LocalEntrega);
    q.AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("UF")).SetEditMask(QStringLiteral(">ll"));
        d.FieldByName(QStringLiteral("CEP")).SetEditMask(QStringLiteral("00000\\-000;1;_"));
    };
    // The key is drawn as soon as the row is inserted, and the place's code starts as the same
    // number in text. The qint64 cast keeps the digits: 1234567 gives "1234567", where
    // QString::number on the double would give "1.23457e+06".
    q.AfterInsert = [&f](db::DataSet& d) {
        const double chave = U_TARVO::ProximoSequencial(QStringLiteral("TARVO_FIN.SQ_LOCAL_ENTREGA"));
        d.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).SetAsFloat(chave);
        d.FieldByName(QStringLiteral("CODIGO_CLIENTE"))
            .SetValue(f.qryCliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        d.FieldByName(QStringLiteral("CODIGO_LOCAL")).SetAsString(QString::number(qint64(chave)));
    };
    f.dsLocalEntrega.SetDataSet(&q);
}

void AbreLocalEntrega(TF_Entidade2_Cliente& f) {
    db::Query& q = *f.qryLocalEntrega;
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        .SetValue(f.qryCliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    q.Open();
}

// Also binds the map button of the grid's location column.
TLista LocalEntrega(TF_Entidade2_Cliente& f) {
    TLista l{.nome = QStringLiteral("LocalEntrega"),
             .consulta = f.qryLocalEntrega.get(),
             .grade = QStringLiteral("grdLocalEntrega"),
             .botoes = {QStringLiteral("B_AdicionaLocal"), QStringLiteral("B_ModificaLocal"),
                        QStringLiteral("B_ExcluiLocal")}};
    // Adding and modifying save the client first but go on whatever the save reports; deleting
    // does not save it and wants a row in the list.
    l.passos[0] = {.gravacao = TGravacao::Ignora};
    l.passos[1] = {.gravacao = TGravacao::Ignora};
    l.passos[2] = {.exigeLinha = true};
    l.subFormulario = {.cria = [] { return new U_Entidade2_Cliente_Local_Entrega::TF_Entidade2_Cliente_Local_Entrega; },
                       .engoleErros = true};
    l.duploClique = TDuploClique::ModificaHabilitado;
    if (auto* grade = f.Find<ui::DBGrid>(l.grade))
        if (ui::GridColumn* mapa = grade->ColumnByField(QStringLiteral("LOCALIZACAO")))
            mapa->OnButtonClick = [&f](ui::GridColumn&) {
                db::Query& q = *f.qryLocalEntrega;
                U_Entidade2_Cliente_Enderecos::MostraMapa(q.FieldByName(QStringLiteral("LATITUDE")).AsString(),
                                                          q.FieldByName(QStringLiteral("LONGITUDE")).AsString());
            };
    return l;
}

void GravaLinha(db::Query& q) {
    const auto editando = [&q] {
        return q.State() == db::DataSetState::Edit || q.State() == db::DataSetState::Insert;
    };
    // CommitUpdates comes last because it clears the cache, which must hold until the statements
    // have succeeded. If Post fails the row is still in edit; if ApplyUpdates fails it is already
    // posted, so Edit is called to reopen it.
    try {
        if (editando()) q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
    } catch (...) {
        if (!editando()) q.Edit();
        throw;
    }
}

}  // namespace U_Entidade2_Cliente_Listas

namespace U_Entidade2_Cliente {

// CODIGO_LOCAL is compared as text, the way the insert defaults store it. When no row matches, the
// last one becomes current.
void TF_Entidade2_Cliente::AtualizaGridLocalEntrega(int CCliente, int CLocal) {
    U_Entidade2_Cliente_Listas::AbreLocalEntrega(*this);
    if (!qryLocalEntrega->Locate(QStringLiteral("CODIGO_CLIENTE;CODIGO_LOCAL"),
                                 {db::Value(double(CCliente)), db::Value(QString::number(CLocal))}))
        qryLocalEntrega->Last();
}

}  // namespace U_Entidade2_Cliente
