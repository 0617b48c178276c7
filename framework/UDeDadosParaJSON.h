#pragma once
// How the host's bank-slip data map onto the JSON fields of the PlugBoleto
// bank-slip web API: for each API field, the dataset column that supplies it (when
// there is one) and the JSON type it is written in. The five lists live from the
// unit's initialisation (at library load, before the library's start-up block) to
// its finalisation (at unload); outside that span the globals are null.
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace UDeDadosParaJSON {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One mapping entry.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon);

    // Empty when no dataset column supplies the field.
    const QString& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    // Empty in the lists keyed by the API field name.
    const QString& NomeColunaAPI() const { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }

    void SetNomeColunaDataSet(const QString& Value) { FNomeColunaDataSet = Value; }
    void SetNomeColunaAPI(const QString& Value) { FNomeColunaAPI = Value; }
    void SetTipoDoCampoJSON(TJSONTipoCampo Value) { FTipoDoCampoJSON = Value; }

private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// A string list whose entries pair a key with an entry it owns. Keys repeat (many
// entries have an empty key); a look-up finds the first, without regard to case as
// a string list compares.
class TListaCampos {
public:
    void AddObject(const QString& chave, std::unique_ptr<TDeDadosParaJSON> entrada);

    int Count() const { return int(FItens.size()); }
    const QString& Strings(int indice) const { return FItens.at(std::size_t(indice)).first; }
    TDeDadosParaJSON* Objects(int indice) const { return FItens.at(std::size_t(indice)).second.get(); }
    // The index of the first entry with that key, -1 when there is none.
    int IndexOf(const QString& chave) const;

private:
    std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>> FItens;
};

// Keyed by the dataset column (empty when the field has none).
extern TListaCampos* ListaCamposTitulo;
extern TListaCampos* ListaCamposTipoImpressao;
// Keyed by the API field name; column and API name of each entry are empty.
extern TListaCampos* ListaCamposCedente;
extern TListaCampos* ListaCamposConta;
extern TListaCampos* ListaCamposConvenio;

// The unit's initialisation: creates and fills the five lists, in that order.
// Running it again while the lists exist changes nothing.
void Initialization();
// The unit's finalisation: frees every list with its entries and clears its global.
void Finalization();

}  // namespace UDeDadosParaJSON
