#pragma once
// The list of direct purchase orders: the orders of one company and issue
// period, or every order of one export sales order. The list owns the order rows'
// dataset that its record form edits, so the values of a new order (its number
// drawn from the sequence, the server's year, the company's currency, category
// and delivery place) and the checks before every post live here and run
// whoever posts. The user marks the approved orders that have a forecast and
// items and hands them over to the sending through key lists 20 (numbers) and
// 21 (years) of the library connection.
//
// Built with connection parameters (as the export sales order builds it, without
// ever showing it) the list makes and connects Global_Library when there is none,
// and frees it with itself.
#include <QString>
#include <memory>

#include "framework_xe/C_EntryGridXE.h"
#include "framework_xe/U_Global_Library.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"
#include "purchasing/U_OrdemCompraDiretaDetalhe.h"

namespace U_OrdemCompraDireta {

class TF_OrdemCompraDireta : public C_EntryGridXE::TCF_EntryGridXE {
public:
    explicit TF_OrdemCompraDireta(QObject* owner = nullptr);
    // Prepares Global_Library from the four parameters first; the password goes
    // into its connection's parameters and nowhere else. A failed connection
    // ends the construction.
    TF_OrdemCompraDireta(QObject* owner, const QString& AServerName, const QString& AUserName,
                         const QString& APassword, const QString& ADefaultCompany);
    ~TF_OrdemCompraDireta() override;

    // Free Global_Library when the list goes (set by the connection-parameter
    // constructor).
    bool destroyGlobalLibrary = false;
    // "C": the register; "O": an export sales order, IdOrdemVenda, of company
    // vCodEmpresa (set by that order before the list shows).
    QString OrigemOrdemCompra;
    double IdOrdemVenda = 0;
    int vCodEmpresa = 0;

    ui::ComboBox* cmbEmpresa;
    ui::DateEdit* edtDateInicial;
    ui::DateEdit* edtDateFinal;
    ui::DBGrid* cxGridPrincipalDBTV;
    ui::SpeedButton* btnEnviarOrdemCompra;
    ui::SpeedButton* b_SelecionarTodos;
    ui::SpeedButton* b_DesmarcarTodos;
    ui::SpeedButton* b_InverterSelecao;
    // The purchasing parameters of the chosen company (the record form opens it).
    std::unique_ptr<db::Query> Q_Parametros;
    U_OrdemCompraDiretaDetalhe::TF_OrdemCompraDiretaDetalhe* F_OrdemCompraDiretaDetalhe = nullptr;

    bool possuiItens(double anoOrdemCompra, double numeroOrdemCompra);
    // Marks (1) or unmarks (0) every eligible row the grid shows.
    void SelecionaTodos(int selecao);
    // Flips the mark of every eligible row the grid shows.
    void InverterSelecao();

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender);
    void FormDestroy(QObject* sender);
    void B_LocalizaClick(QObject* sender);
    void B_NovoClick(QObject* sender);
    void B_AlteraClick(QObject* sender);
    void B_ExcluiClick(QObject* sender);
    void B_PrintClick(QObject* sender);
    void btnEnviarOrdemCompraClick(QObject* sender);
    void MainTableAfterOpen(db::DataSet& dataSet) override;
    void MainTableAfterInsert(db::DataSet& dataSet);
    void MainTableBeforePost(db::DataSet& dataSet);
    // The selection box: a tick is refused (error) unless the row is eligible.
    void cxGridPrincipalDBTVSELECIONADOPropertiesValidate(const QVariant& valor, QString& erro);

private:
    TF_OrdemCompraDireta(QObject* owner, U_Global_Library::TGlobal_Library* criada);
    // Builds Global_Library before the list's queries are made (they bind to its
    // connection); the instance made here, or null when one existed.
    static U_Global_Library::TGlobal_Library* PreparaBiblioteca(const QString& servidor, const QString& usuario,
                                                                 const QString& senha, const QString& empresa);
    void AbreEmpresas();
    void EscolheEmpresa(const db::Value& codigo);
    void MarcaLinhas(const std::function<int(int marcaAtual)>& novaMarca, int pular);
    // The texts of the eligibility tests the row fails, in their order.
    QStringList RecusasDeSelecao();
    bool Elegivel();
    // The grid's rows that pass its filter and are marked.
    std::vector<int> Selecionadas() const;
    int QuantidadeSelecionadas() const;
    void GravaSelecionadas();
    void AbreEnvio();
    void LiberaBiblioteca();
};

// The list that the record, item and sending forms reach; set by whoever builds
// the list for as long as they are open.
extern TF_OrdemCompraDireta* F_OrdemCompraDireta;

// An order of that year and number is stored.
bool ExisteOrdemCompra(double ano, double numero);

}  // namespace U_OrdemCompraDireta
