// What arrives before the world: patch archives, the version document, announcements, and login answers.

#include "common/util/util.h"
#include "fuzz/targets/target.h"
#include "login/update/web_documents.h"
#include "support/scratch_folders.h"
#include "support/zip_archive.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The same text goes to all the parsers, whichever document it resembles. What they return is
// dropped, except for the index into the server list.
void readTexts(const std::string& text) {
    const auto document = login::parseVersionDocument(text);
    // An empty list has no valid index, so the check needs at least one server.
    if (document && !document->servers.empty()) {
        require(login::defaultServer(document->servers, "Dawn") < document->servers.size(),
                "the default server is one of the list");
    }
    login::parseAnnouncements(text);
    login::parseUserId(text);
    login::parseLoginServer(text);
    login::parseGameServer(text);
    login::parseRoleList(text);
}

class PatchTarget : public Target {
public:
    void run(std::string_view input) override {
        readTexts(std::string(input));
        if (input.starts_with("PK")) unpack(input);
    }

    std::vector<std::string> seeds() override {
        std::vector<std::string> archives;
        for (const ZipEntries& entries : {
                 // The second archive wants "a" as both file and folder. The third climbs: from
                 // tree/, "a/.." is tree/ again and the next ".." is its parent.
                 ZipEntries{{"android/", ""}, {"android/zhcn/mess.txt", "1,Hello\n"}, {"ver", "{}"}},
                 ZipEntries{{"a", "file"}, {"a/b", "below a file"}},
                 ZipEntries{{"a/../../escaped", "outside"}},
             }) {
            // Creates the folder and clears the previous archive before the zip is written.
            writeScratchFile(archive_, "");
            writeZip(archive_, entries);
            archives.push_back(base::readFile(archive_).value());
        }
        return archives;
    }

private:
    void unpack(std::string_view archive) {
        writeScratchFile(archive_, archive);
        util::unzipFile(archive_, folders_.writable("tree/"));
        // With the tree gone, whatever is left in the writable folder was written outside it.
        fs::remove_all(folders_.writable("tree"));
        require(!fs::exists(folders_.writable()) || fs::is_empty(folders_.writable()),
                "nothing is written beside the destination");
    }

    ScratchFolders folders_;
    // Initialised from folders_, which must therefore stay declared above it.
    std::string archive_ = folders_.packaged("0001.zip");
};

}  // namespace

std::unique_ptr<Target> makePatchTarget() {
    return std::make_unique<PatchTarget>();
}

}  // namespace fuzz
