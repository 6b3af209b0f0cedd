"""Joining constellation segments into chains for the figure drawing rule.

The rule draws a chain's star from the one before it unless the star equals
one of the two points before that in its history (h2, h3). The history runs
on from one chain into the next, and the first star of a chain fills two
places of it. A step that the rule does not draw
still moves the pen, so a chain may step back to h2 or h3 without a line and
go on from there: that reaches the branches of a figure without starting a
new chain.
"""


def history_before(tail, chain):
    """The stars that the next step of the chain may not be joined to (h2,
    h3); tail holds the last stars of the chains before."""
    pushed = tail[-2:] + chain[:1] + chain
    return set(pushed[-3:-1])


def drawn_segments(chains):
    """The segments that the drawing rule draws for the chains, as frozensets
    of two stars (lines of zero length left out)."""
    drawn, tail = set(), []
    for chain in chains:
        for i in range(1, len(chain)):
            if chain[i] not in history_before(tail, chain[:i]) and chain[i] != chain[i - 1]:
                drawn.add(frozenset((chain[i - 1], chain[i])))
        tail = chain
    return drawn


class _Walk:
    def __init__(self, adjacency, order, tail):
        self.unused = {v: set(n) for v, n in adjacency.items()}
        self.order = order  # key of a candidate step: lower goes first
        self.tail = tail

    def joinable(self, chain):
        blocked = history_before(self.tail, chain)
        return sorted((n for n in self.unused[chain[-1]] if n not in blocked),
                      key=lambda n: self.order(self, chain[-1], n))

    def step_back(self, chain):
        """A star of the history to step back to without a line, from which
        an unused segment can be drawn; None when there is none."""
        for star in sorted(history_before(self.tail, chain) - {chain[-1]}):
            if self.joinable(chain + [star]):
                return star
        return None

    def chain_from(self, start):
        chain = [start]
        while True:
            options = self.joinable(chain)
            if options:
                star = options[0]
                self.unused[chain[-1]].discard(star)
                self.unused[star].discard(chain[-1])
                chain.append(star)
                continue
            back = self.step_back(chain)
            if back is None:
                return chain
            chain.append(back)

    def cover(self, first):
        chains = []
        start = first
        while start is not None:
            chains.append(self.chain_from(start))
            self.tail = chains[-1]
            start = next((v for v in sorted(self.unused, key=self._start_key)
                          if self.unused[v]), None)
        return chains

    def _start_key(self, v):
        return (len(self.unused[v]) % 2 == 0, v)


def _fewest_left(walk, here, n):
    return (len(walk.unused[n]), n)


def _most_left(walk, here, n):
    return (-len(walk.unused[n]), n)


ORDERS = (_fewest_left, _most_left)


def _component_chains(adjacency, tail):
    best = None
    for start in sorted(adjacency):
        for order in ORDERS:
            chains = _Walk(adjacency, order, tail).cover(start)
            score = (len(chains), sum(len(c) for c in chains))
            if best is None or score < best[0]:
                best = (score, chains)
    return best[1]


def _components(segments):
    """Connected groups of segments in the order their first segment comes."""
    adjacency = {}
    for a, b in segments:
        adjacency.setdefault(a, set()).add(b)
        adjacency.setdefault(b, set()).add(a)
    seen, groups = set(), []
    for a, _ in segments:
        if a in seen:
            continue
        group, todo = {}, [a]
        seen.add(a)
        while todo:
            v = todo.pop()
            group[v] = adjacency[v]
            for n in adjacency[v] - seen:
                seen.add(n)
                todo.append(n)
        groups.append(group)
    return groups


def build_chains(segments):
    """Chains of stars whose drawing gives exactly the segments (pairs of
    distinct stars, in source order)."""
    chains = []
    for group in _components(segments):
        chains += _component_chains(group, chains[-1] if chains else [])
    wanted = {frozenset(s) for s in segments}
    if drawn_segments(chains) != wanted:
        raise AssertionError("chains do not redraw the segments")
    return chains
