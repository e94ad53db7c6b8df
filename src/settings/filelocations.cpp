#include "settings/filelocations.h"

#include "locale/codepage.h"
#include "locale/resourcelocalizer.h"
#include "locale/stringids.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace tavena {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryImage = "ram.dat";
constexpr const char* kFolderName = "tavena";
constexpr const char* kExamplesFolder = "examples";

std::string joinPlaces(const std::vector<fs::path>& places)
{
    std::string text;
    for (const fs::path& place : places)
        text += (text.empty() ? "" : ", ") + place.string();
    return text;
}

// An XDG base folder: the variable when it holds an absolute path, else the default under home.
fs::path baseFolder(const std::string& variable, const std::string& home, const char* fallback)
{
    if (!variable.empty() && fs::path(variable).is_absolute())
        return variable;
    if (home.empty())
        return {};
    return fs::path(home) / fallback;
}

// Like mkdir -p, each new folder private to the user as the XDG rules ask.
void makeFolders(const fs::path& folder)
{
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        ::mkdir(partial.c_str(), 0700);
    }
}

} // namespace

MissingDataFile::MissingDataFile(std::string name, std::vector<fs::path> places)
    : std::runtime_error("Can't find the file " + name + "; looked in " + joinPlaces(places))
    , m_name(std::move(name))
    , m_places(std::move(places))
{
}

std::string missingFileMessage(const MissingDataFile& missing, int languagebase)
{
    return cp1250ToUtf8(TResourceLocalizer::GetString(languagebase, sid::CannotFindFile)) + " " + missing.name()
           + "\n" + cp1250ToUtf8(TResourceLocalizer::GetString(languagebase, sid::LookedIn)) + " "
           + joinPlaces(missing.places());
}

fs::path FileLocations::dataFile(const std::string& name) const
{
    const std::vector<fs::path> folders = dataFolders();
    for (const fs::path& folder : folders) {
        std::error_code error;
        if (fs::is_regular_file(folder / name, error))
            return folder / name;
    }
    throw MissingDataFile(name, folders);
}

SystemFileLocations::SystemFileLocations(const LocationInputs& inputs, const WritableTest& writable)
{
    const fs::path exeFolder = inputs.executable.parent_path();
    const fs::path shareFolder = (exeFolder / TAVENA_SHARE_FROM_BIN).lexically_normal();
    for (const fs::path& folder : {inputs.currentFolder, exeFolder, shareFolder}) {
        bool seen = false;
        for (const fs::path& known : m_dataFolders)
            seen = seen || known == folder;
        if (!seen)
            m_dataFolders.push_back(folder);
    }

    const fs::path besideExecutable = fs::path(inputs.executable).replace_extension(".ini");
    const fs::path configFolder = baseFolder(inputs.configHome, inputs.home, ".config");
    const fs::path dataFolder = baseFolder(inputs.dataHome, inputs.home, ".local/share");
    std::error_code error;
    const bool installedLayout = fs::is_directory(shareFolder, error);
    m_portable = fs::exists(besideExecutable, error) || (writable(exeFolder) && !installedLayout)
                 || configFolder.empty() || dataFolder.empty();

    if (m_portable) {
        m_examplesFolder = exeFolder / kExamplesFolder;
        m_settingsFile = besideExecutable;
        m_memoryImage = inputs.currentFolder / kMemoryImage;
        m_userDataFolder = inputs.currentFolder;
        return;
    }
    // Installed, the examples go with the documentation.
    m_examplesFolder = (exeFolder / TAVENA_EXAMPLES_FROM_BIN).lexically_normal();
    makeFolders(configFolder / kFolderName);
    makeFolders(dataFolder / kFolderName);
    m_settingsFile = configFolder / kFolderName / besideExecutable.filename();
    m_userDataFolder = dataFolder / kFolderName;
    m_memoryImage = m_userDataFolder / kMemoryImage;
}

SystemFileLocations SystemFileLocations::forThisProcess()
{
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    std::error_code error;
    LocationInputs inputs;
    inputs.currentFolder = fs::current_path(error);
    inputs.executable = fs::read_symlink("/proc/self/exe", error);
    inputs.configHome = variable("XDG_CONFIG_HOME");
    inputs.dataHome = variable("XDG_DATA_HOME");
    inputs.home = variable("HOME");
    return SystemFileLocations(inputs, [](const fs::path& folder) { return ::access(folder.c_str(), W_OK) == 0; });
}

} // namespace tavena
