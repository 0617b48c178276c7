#include "frame1/C_PesquisaGlobal7Report.h"

#include <stdexcept>

#include "framework_xe/U_Global_Library.h"

namespace C_PesquisaGlobal7Report {

TF_PesquisaGlobal7Report* F_PesquisaGlobal7Report = nullptr;

namespace {

// The grid's eleven columns take the statement's columns by position: with
// multiple selection all eleven (SEL on the tick column), without it all but the
// tick column.
int CamposNaGrade(bool multipla) { return multipla ? 11 : 10; }

}  // namespace

TF_PesquisaGlobal7Report::TF_PesquisaGlobal7Report(QObject* owner)
    : TF_PesquisaMultipla(owner, "TF_PesquisaGlobal7Report") {
    setObjectName(QStringLiteral("F_PesquisaGlobal7Report"));
    // "ação" finds "AÇÃO" in upper case, as in the newer screens' search dialog.
    LetrasDaCaixa = U_ClausulaPesquisa::Letras::Todas;
    cdsMain.SetProvider(&Query);
    DataSource1.SetDataSet(&cdsMain);
    Tela.Conclui();
    Created();
}

// The grid lets go of cdsMain before it goes.
TF_PesquisaGlobal7Report::~TF_PesquisaGlobal7Report() {
    DBGrid1->SetDataSource(nullptr);
    DataSource1.SetDataSet(nullptr);
}

void TF_PesquisaGlobal7Report::LigaBanco() { Query.SetDatabase(&U_Global_Library::ConexaoAtual()); }

void TF_PesquisaGlobal7Report::PreparaConsulta() {
    MontaTexto();
    cdsMain.Close();
    cdsMain.Open();
}

void TF_PesquisaGlobal7Report::AbreConsulta() {
    PreparaConsulta();
    if (cdsMain.FieldCount() > CamposNaGrade(parametrosPesquisa.utilizaMultiplasSelecao))
        throw std::runtime_error("The search statement has more columns than the grid");
}

void TF_PesquisaGlobal7Report::AbreLinhas() {
    cdsMain.Close();
    cdsMain.Open();
}

void TF_PesquisaGlobal7Report::FechaLinhas() {
    cdsMain.Close();
    Query.Close();
}

U_ClausulaPesquisa::CondicaoPalavra TF_PesquisaGlobal7Report::Predicado(const QString& operador,
                                                                        const QString& valor) const {
    return CondicaoEscolhida(operador, valor);
}

// With multiple selection a single row is the choice, ticked or not; among
// several only the ticked ones count, and none ticked gives an empty list.
std::unique_ptr<QStringList> TF_PesquisaGlobal7Report::Resultado() {
    auto lista = std::make_unique<QStringList>();
    if (!parametrosPesquisa.utilizaMultiplasSelecao) {
        *lista << cdsMain.Fields(ResultField).AsString();
    } else if (cdsMain.RecordCount() == 1) {
        cdsMain.First();
        *lista << cdsMain.Fields(ResultField + 1).AsString();
    } else {
        for (cdsMain.First(); !cdsMain.Eof(); cdsMain.Next())
            if (cdsMain.FieldByName(QStringLiteral("SEL")).AsInteger() == 1)
                *lista << cdsMain.Fields(ResultField + 1).AsString();
    }
    return lista;
}

void TF_PesquisaGlobal7Report::FocaAoMostrar() {
    if (Tag() == 1) {
        TF_PesquisaMultipla::FocaAoMostrar();
    } else if (DBGrid1->CanFocus()) {
        DBGrid1->SetFocus();
    }
}

void TF_PesquisaGlobal7Report::SituacaoClick(QObject* sender) {
    vAtualizandoCheck = true;
    try {
        B_LocalizaClick(sender);
    } catch (...) {
        vAtualizandoCheck = false;
        throw;
    }
    vAtualizandoCheck = false;
}

}  // namespace C_PesquisaGlobal7Report
