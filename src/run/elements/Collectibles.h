#pragma once

#include "run/elements/InteractionElement.h"

namespace brisvale {

/// Something to pick up. Its box reaches out to the left, so that a near miss counts.
class Collectible : public InteractionElement {
public:
    double hitX() const override { return x() - REACH; }
    double hitWidth() const override { return width() + REACH; }
    Reaction checkReaction(const Contact& runner) override;

protected:
    /// `effect` is the clip of the pick-up. `sound` must outlive the element.
    Collectible(ElementKind type, int number, std::string textureName, const std::string& effect,
                std::string_view sound);

    Reaction collect(int effectY);

private:
    static constexpr double REACH = 60;

    std::string_view _sound;
    int _effectY;
};

/// Adds to the run's coins, and so to its fame.
class Coin final : public Collectible {
public:
    explicit Coin(int number = 1)
        : Collectible(ElementKind::COIN, number, "Coin", "D_CoinCollect", "Snd_CoinCollect") {}
};

/// A third of a boost.
class Boost final : public Collectible {
public:
    explicit Boost(int number = 1)
        : Collectible(ElementKind::BOOST, number, "Boost", "D_BoostCollect", "Snd_BoostCollect") {}
};

/// A distance trophy. What it pays depends on how many came before it, not on the trophy.
class RewardPokal final : public Collectible {
public:
    explicit RewardPokal(int number = 1)
        : Collectible(ElementKind::POKAL, number, "Pokal", "D_CoinCollect", "Snd_CoinCollect") {}

    Reaction checkReaction(const Contact& /*runner*/) override { return collect(0); }
};

} // namespace brisvale
