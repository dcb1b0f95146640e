#pragma once
// Maps whose class changes members right after loading (older amounts or quantities moved
// into the members that replaced them, rounding modes preset) do so after every load:
// construction, Init, Refresh and LoadAll alike. A reload that skipped the step would show
// what the next construction changes again, and calculations run in between would use it.
//
//     class EST99X : public AfterEveryLoad<EST99X, FormularDimensionMapBase> {
//         friend AfterEveryLoad;
//         void AfterLoad();  // members only, nothing stored
//     };
#include "frame/contract.h"

template <class Derived, class Base>
class AfterEveryLoad : public ContractMap<Derived, Base> {
    using Contract = ContractMap<Derived, Base>;

public:
    using Contract::Contract;

    int Refresh() override { return Then(Contract::Refresh()); }
    int LoadAll() override { return Then(Contract::LoadAll()); }

    // Loads the record, then the class's step; the step also runs on the members in memory
    // when the map has no record.
    void Init() {
        Contract::Init();
        static_cast<Derived&>(*this).AfterLoad();
    }

private:
    int Then(int loaded) {
        if (loaded == 0) static_cast<Derived&>(*this).AfterLoad();
        return loaded;
    }
};
