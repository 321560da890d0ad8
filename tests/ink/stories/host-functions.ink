=== function reward(amount, who)
~ luck += amount
Thanks, {who}.
~ return luck * 2
