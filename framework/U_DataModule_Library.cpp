#include "framework/U_DataModule_Library.h"

#include <QFile>
#include <algorithm>
#include <QFileInfo>
#include <QStringDecoder>
#include <stdexcept>

#include "framework/Rotinas.h"
#include "framework/U_ConexaoPropria.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/sys/Settings.h"

namespace U_DataModule_Library {

TDataModule_Library* DataModule_Library = nullptr;

ui::LangDispatcher* DespachanteIdioma() {
    return DataModule_Library ? &DataModule_Library->siLangDispatcher_Main : nullptr;
}

db::Session& Sessao() {
    if (!DataModule_Library) throw db::DatabaseError(QStringLiteral("Database 'Data_Base' not found: the library is not started"));
    return DataModule_Library->Sessao;
}

db::Query& Liga(db::Query& q) {
    if (!q.HasDatabase()) q.SetDatabaseName(Sessao(), QStringLiteral("Data_Base"));
    return q;
}

// ---------------------------------------------------------------------------
// Grid library localiser
// ---------------------------------------------------------------------------

namespace {

// The file is written on the workstation in its ANSI code page or in UTF-8;
// text that is not valid UTF-8 is read as Latin-1.
QString TextoDoArquivo(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

}  // namespace

void TcxLocalizer::LoadFromFile(const QString& path) {
    QFile arquivo(path);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open file \"%1\". %2").arg(path, arquivo.errorString()).toStdString());
    FLanguages.clear();
    for (const QString& bruta : TextoDoArquivo(arquivo.readAll()).split(u'\n')) {
        const QString linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(u';')) continue;
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            FLanguages.push_back({linha.mid(1, linha.size() - 2), {}});
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        if (igual > 0 && !FLanguages.empty()) FLanguages.back().texts.insert(linha.left(igual).trimmed(), linha.mid(igual + 1));
    }
    SetLanguageIndex(FLanguageIndex);
}

void TcxLocalizer::SetLanguageIndex(int index) {
    FLanguageIndex = FLanguages.empty() ? -1 : std::clamp(index, 0, LanguageCount() - 1);
}

QString TcxLocalizer::LanguageName() const {
    return FLanguageIndex < 0 ? QString() : FLanguages[std::size_t(FLanguageIndex)].name;
}

QString TcxLocalizer::Translate(const QString& name, const QString& builtIn) const {
    if (!Active || FLanguageIndex < 0) return builtIn;
    return FLanguages[std::size_t(FLanguageIndex)].texts.value(name, builtIn);
}

// ---------------------------------------------------------------------------
// Data module
// ---------------------------------------------------------------------------

TDataModule_Library::TDataModule_Library() {
    Sessao.AddDatabase(Database1);
    Database1.AfterConnect = [this](db::Database& database) { Database1AfterConnect(database); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() = default;

QString TDataModule_Library::ArquivoTraducao() {
    return sys::Settings::ProgramFolder() + QStringLiteral("/traducaodevexpress.ini");
}

void TDataModule_Library::DataModuleCreate() {
    const QString arquivo = ArquivoTraducao();
    if (!QFileInfo::exists(arquivo)) return;
    cxLocalizer.LoadFromFile(arquivo);
    cxLocalizer.SetLanguageIndex(1);
    cxLocalizer.Active = true;
}

void TDataModule_Library::Database1AfterConnect(db::Database& database) {
    U_ConexaoPropria::HabilitaPapel(database);
    U_ConexaoPropria::AjustaIdioma(database);
    U_ConexaoPropria::DefineEmpresa(database, Rotinas::TextoParaFloat(database.ParamValue(QStringLiteral("DEFAULT COMPANY")), 1));
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) { U_ConexaoPropria::DefineEmpresa(Database1, codigo_empresa); }

}  // namespace U_DataModule_Library
