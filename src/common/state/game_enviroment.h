// What the whole client shares: the one server connection, the two HTTP addresses and the package version.
#pragma once

#include <memory>
#include <string>

class netClient;

class gameEnviroment {
public:
    static gameEnviroment* Inst();
    // Reads the addresses from the resource "res_server". One that is missing or unfit stays empty.
    gameEnviroment();
    ~gameEnviroment();

    netClient* connection() const { return connection_.get(); }
    const std::string& GetVersionPHPUrl() const { return versionUrl_; }
    const std::string& GetBulletinPHPUrl() const { return bulletinUrl_; }

    // Such as "1.0.3(12)"; empty until the host has reported it.
    const std::string& packageVersion() const { return packageVersion_; }
    void setPackageVersion(std::string version) { packageVersion_ = std::move(version); }

private:
    std::unique_ptr<netClient> connection_;
    std::string versionUrl_;
    std::string bulletinUrl_;
    std::string packageVersion_;
};
