#pragma once

#include "run/ObjPool.h"
#include "run/elements/Block.h"

namespace brisvale {

/// A plain pool of blocks of the first variant. A run takes its blocks from the `InteractionElementPool` instead.
class BlockPool final : public ObjPool<Block> {
public:
    using ObjPool::ObjPool;

    std::shared_ptr<Block> getBlock() { return getObj(); }
    void returnFloor(std::shared_ptr<Block> block) { returnObj(std::move(block)); }
};

} // namespace brisvale
