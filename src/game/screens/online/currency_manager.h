#pragma once

#include <functional>
#include <memory>

#include "engine/base/ref.h"

namespace qb {

// The server's view of the gem balance.
class ICurrencyManager {
public:
    virtual ~ICurrencyManager() = default;

    virtual void IncBalance(int amount) = 0;
    virtual void DecBalance(int amount) = 0;
    virtual void SetBalance(int newbalance) = 0;
    virtual void GetBalance(const std::function<void(int)>& callback) = 0;
};

// The game service keeps no balance: the gems live in the settings store alone.
class VantrelCurrencyManager final : public ICurrencyManager {
public:
    void IncBalance(int) override {}
    void DecBalance(int) override {}
    void SetBalance(int) override {}
    void GetBalance(const std::function<void(int)>&) override {}
};

// Tells the backend of every change of the balance while the player is logged in.
class NetworkCurrencyManager : public Tracked {
public:
    NetworkCurrencyManager() : currencyMananager(std::make_unique<VantrelCurrencyManager>()) {}

    void IncBalance(int amount);
    void DecBalance(int amount);
    void SetBalance(int amount);
    void GetBalance() {}
    void Logout() {}

private:
    std::unique_ptr<ICurrencyManager> currencyMananager;
};

}  // namespace qb
