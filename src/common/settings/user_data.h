// A key-value file in the writable folder. Objects of one file share its data; one that changed it writes the
// file when it is destroyed.
#pragma once

#include <map>
#include <string>

class UserData {
public:
    explicit UserData(std::string fileName);
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;
    ~UserData();

    std::string getStringForKey(const std::string& key, const std::string& fallback = "") const;
    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    double getDoubleForKey(const std::string& key, double fallback = 0) const;
    float getFloatForKey(const std::string& key, float fallback = 0) const;

    // The file holds one text a line, so line ends in a key or a value become blanks.
    void setStringForKey(const std::string& key, const std::string& value);
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setDoubleForKey(const std::string& key, double value);
    void setFloatForKey(const std::string& key, float value);

    static bool isFileExist(const std::string& path);

private:
    std::map<std::string, std::string>& values() const;

    std::string fileName_;
    bool changed_ = false;
};
