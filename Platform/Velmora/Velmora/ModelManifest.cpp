/*
 * Checks model files on disk against a list of expected sizes and SHA-256 digests before their
 * contents are used. The bare file name selects the entry, the size is compared first because that
 * is cheap, and only then are the bytes hashed. The list is parsed once from an embedded resource,
 * and a replacement guarded by a mutex takes precedence over it. A file whose digest matched is
 * remembered by path with a stat stamp, so both checking methods share the result. The stamp has
 * to be taken before the reading starts, because it is compared with the disk again afterwards.
 */
#include "Velmora/ModelManifest.h"

#include "Velmora/Exception.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <glog/logging.h>
#include <openssl/evp.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <tuple>

namespace Kelvor::Core {
namespace {

// The ":/" prefix makes QFile read from the resources built into the program, not from a folder on
// disk.
QString const SHIPPED = QStringLiteral(":/Velmora/ModelManifest.json");

// Arrays recurse into their items, so [0.5, 1] becomes "0.5,1"; null and nested objects give an
// empty text.
std::string OptionText(QJsonValue const& value)
{
    if (value.isString())
        return value.toString().toStdString();
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    // Seventeen significant digits bring any double back exactly, and 'g' still writes 3 as "3".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17).toStdString();
    if (!value.isArray())
        return {};
    std::string joined;
    for (auto const& item : value.toArray())
        joined += (joined.empty() ? "" : ",") + OptionText(item);
    return joined;
}

ModelManifest::Entries ReadShipped()
{
    QFile file(SHIPPED);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG(ERROR) << "The model manifest is missing";
        return {};
    }
    ModelManifest::Entries entries;
    QJsonObject const files = QJsonDocument::fromJson(file.readAll()).object().value("resources").toObject();
    for (auto item = files.begin(); item != files.end(); ++item) {
        QJsonObject const fields = item.value().toObject();
        ModelManifest::Entry entry;
        // The default of -1 marks a size that is missing or not a number, so that 0 stays usable
        // for an empty file.
        double const size = fields.value("size").toDouble(-1);
        if (size < 0) {
            LOG(ERROR) << "The model manifest gives no size for " << item.key().toStdString();
            continue;
        }
        entry.size = static_cast<std::uint64_t>(size);
        // Digests are compared as plain text with the lower-case output of Finish, so upper-case
        // digits in the list would otherwise never match. A missing digest becomes an empty text,
        // which Find treats as not listed.
        entry.sha256 = fields.value("sha256").toString().toLower().toStdString();
        for (auto field = fields.begin(); field != fields.end(); ++field)
            if (field.key() != "size" && field.key() != "sha256")
                entry.options[field.key().toStdString()] = OptionText(field.value());
        entries.emplace(item.key().toStdString(), entry);
    }
    return entries;
}

std::mutex& ManifestMutex()
{
    static std::mutex mutex;
    return mutex;
}

// An empty optional means the shipped list is in force, while an optional holding an empty map
// means that nothing is listed. Callers hold ManifestMutex while they use the reference.
std::optional<ModelManifest::Entries>& Replaced()
{
    static std::optional<ModelManifest::Entries> entries;
    return entries;
}

using Digest = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// The context is owned from the start, so it is freed even when the initialisation fails and this
// throws.
Digest NewDigest()
{
    Digest digest(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!digest || EVP_DigestInit_ex(digest.get(), EVP_sha256(), nullptr) != 1)
        VELMORA_THROW(CoreException, "SHA-256 is not available");
    return digest;
}

std::string Finish(Digest const& digest)
{
    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(digest.get(), value, &length) != 1)
        VELMORA_THROW(CoreException, "SHA-256 failed");
    static char const hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte comes first: 0xBA gives "ba".
        text += hex[value[i] >> 4];
        text += hex[value[i] & 15];
    }
    return text;
}

// The entry of the file, after its size on disk matched; throws naming the file otherwise.
ModelManifest::Entry CheckedEntry(ioPath const& path)
{
    // Find throws for an unlisted name before the disk is touched.
    auto const entry = ModelManifest::Find(path);
    if (!path.exists())
        VELMORA_THROW(CoreException, "Model file is missing: " + path.utf8string(), path.utf8string());
    if (path.file_size() != entry.size)
        VELMORA_THROW(CoreException,
                      "Model file has " + std::to_string(path.file_size()) + " bytes where " +
                          std::to_string(entry.size) + " are listed: " + path.utf8string(),
                      path.utf8string());
    return entry;
}

// What identifies one version of a file on disk without reading it: a file rewritten or replaced gets
// another change time, inode or size.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0; // nanoseconds
    // Setting a file's modification time back by hand still moves this one, so such a change is
    // noticed too.
    std::int64_t changed = 0; // nanoseconds

    bool operator==(FileStamp const& other) const
    {
        return std::tie(device, inode, size, modified, changed) ==
               std::tie(other.device, other.inode, other.size, other.modified, other.changed);
    }
};

std::int64_t Nanoseconds(timespec const& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// No stamp when stat fails. Since stat follows symbolic links, the stamp is that of the target.
std::optional<FileStamp> StampOf(ioPath const& path)
{
    struct stat info {};
    if (::stat(path.utf8string().c_str(), &info) != 0)
        return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

// Wall-clock time, because it is compared with a file's modification time; a steady clock counts
// from another origin.
std::int64_t NowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A file written this shortly before its check may be written again within the same tick of the file
// system's clock without its stamp moving; such a file is checked again each time.
constexpr std::int64_t SETTLED_NS = 2000000000;

// The files whose digest matched during this process, by path: the version that matched and the
// listed digest it matched. A file is hashed once per process while it stays that version.
class VerifiedFiles {
public:
    static VerifiedFiles& Instance()
    {
        static VerifiedFiles files;
        return files;
    }

    // The digest is compared as well as the stamp, because the list may have been replaced since:
    // a match against the old entry says nothing about a new one.
    bool Has(ioPath const& path, std::string const& sha256, std::optional<FileStamp> const& stamp) const
    {
        if (!stamp)
            return false;
        std::lock_guard<std::mutex> lock(m_mutex);
        auto const found = m_files.find(path.utf8string());
        return found != m_files.end() && found->second.first == *stamp && found->second.second == sha256;
    }

    // Keeps the version that was stamped before reading it, if it is still the one on disk.
    void Keep(ioPath const& path, std::string const& sha256, std::optional<FileStamp> const& before,
              std::int64_t checkStarted)
    {
        // If the file moved during the reading, the digest cannot be tied to one version, so
        // nothing is remembered and the next check hashes again.
        if (!before || !(StampOf(path) == before))
            return;
        // A file modified 1.5 s before the check is not kept, one modified 3 s before is. A
        // modification time in the future gives a negative age and is not kept either.
        if (checkStarted - before->modified < SETTLED_NS)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_files[path.utf8string()] = {*before, sha256};
    }

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::pair<FileStamp, std::string>> m_files;
};

} // namespace

std::string ModelManifest::Entry::Option(std::string const& name, std::string const& fallback) const
{
    auto const found = options.find(name);
    return found == options.end() ? fallback : found->second;
}

ModelManifest::Entry ModelManifest::Find(ioPath const& path)
{
    // Only the last path component counts, so files of the same name in different folders share
    // one entry.
    std::string const fileName = path.filename().utf8string();
    static Entries const shipped = ReadShipped();
    // The lock lasts until the returned copy of the entry is made, so SetManifest cannot destroy
    // the map while found points into it.
    std::lock_guard<std::mutex> lock(ManifestMutex());
    Entries const& entries = Replaced() ? *Replaced() : shipped;
    auto const found = entries.find(fileName);
    if (found == entries.end() || found->second.sha256.empty())
        VELMORA_THROW(CoreException, "Model file is not listed in the model manifest: " + path.utf8string(),
                      path.utf8string());
    return found->second;
}

std::vector<char> ModelManifest::ReadChecked(ioPath const& path)
{
    auto const entry = CheckedEntry(path);
    std::int64_t const started = NowNanoseconds();
    auto const before = StampOf(path);
    std::vector<char> bytes(entry.size);
    std::ifstream file(path.utf8string(), std::ios::binary);
    // Asking for exactly the listed size makes the read fail if the file has shrunk since its size
    // was compared.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        VELMORA_THROW(CoreException, "Model file cannot be read: " + path.utf8string(), path.utf8string());
    // The bytes read are those of the version that matched when the file has not changed since.
    if (VerifiedFiles::Instance().Has(path, entry.sha256, before) && StampOf(path) == before)
        return bytes;
    // Hashes the buffer that is returned instead of reading the file a second time, so the bytes
    // handed out are the ones checked.
    if (Sha256Hex(bytes.data(), bytes.size()) != entry.sha256)
        VELMORA_THROW(CoreException, "Model file differs from the one listed: " + path.utf8string(), path.utf8string());
    VerifiedFiles::Instance().Keep(path, entry.sha256, before, started);
    return bytes;
}

// Shares the lookup, the size check and the remembered matches with ReadChecked, but turns a
// CoreException into false and logs its text only at verbose level 1.
bool ModelManifest::Matches(ioPath const& path)
{
    try {
        auto const entry = CheckedEntry(path);
        std::int64_t const started = NowNanoseconds();
        auto const before = StampOf(path);
        if (VerifiedFiles::Instance().Has(path, entry.sha256, before))
            return true;
        std::ifstream file(path.utf8string(), std::ios::binary);
        auto const digest = NewDigest();
        std::vector<char> chunk(1 << 20);
        // The last read comes up short and ends the loop, but its bytes still count through
        // gcount: a file of 2.5 MiB is hashed as 1, 1 and 0.5 MiB.
        while (file) {
            file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            EVP_DigestUpdate(digest.get(), chunk.data(), static_cast<std::size_t>(file.gcount()));
        }
        // The loop also ends when the file did not open or a read failed; only the end-of-file
        // flag shows that the whole file was hashed.
        if (!file.eof() || Finish(digest) != entry.sha256)
            return false;
        VerifiedFiles::Instance().Keep(path, entry.sha256, before, started);
        return true;
    } catch (CoreException const& e) {
        VLOG(1) << DescriptionOrDefault(e);
        return false;
    }
}

// Remembered matches need no clearing here, because they are tied to the digest they matched.
void ModelManifest::SetManifest(std::optional<Entries> entries)
{
    std::lock_guard<std::mutex> lock(ManifestMutex());
    Replaced() = std::move(entries);
}

std::string Sha256Hex(char const* data, std::size_t size)
{
    auto const digest = NewDigest();
    EVP_DigestUpdate(digest.get(), data, size);
    return Finish(digest);
}

} // namespace Kelvor::Core
