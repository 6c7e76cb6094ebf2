#pragma once

#include <string>

// Base of authored data assets kept in the resource store (relic definitions and the like).
class DataAsset {
public:
    virtual ~DataAsset() = default;
    std::string name;
};
