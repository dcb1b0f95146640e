#pragma once
// Records that still carry older single amounts beside the split values that replaced
// them move the amounts over on every load: construction, Init, Refresh and LoadAll alike.
// A reload that left them unmoved would show a split value empty that the next
// construction fills again.
//
//     class EST99X : public MovesOlderAmounts<EST99X, FormularDimensionMapBase> {
//         friend MovesOlderAmounts;
//         void MoveOlderAmounts();  // the class's TakeOverSum calls, nothing stored
//     };
#include "frame/contract.h"

template <class Derived, class Base>
class MovesOlderAmounts : public ContractMap<Derived, Base> {
    using Contract = ContractMap<Derived, Base>;

public:
    using Contract::Contract;

    int Refresh() override { return Moved(Contract::Refresh()); }
    int LoadAll() override { return Moved(Contract::LoadAll()); }

    // Loads the record, then moves; the moves also run on the amounts in memory when the
    // map has no record.
    void Init() {
        Contract::Init();
        static_cast<Derived&>(*this).MoveOlderAmounts();
    }

private:
    int Moved(int loaded) {
        if (loaded == 0) static_cast<Derived&>(*this).MoveOlderAmounts();
        return loaded;
    }
};
