#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Plays the game by ear through Orca, judged by what speech-dispatcher
played (its log, LOG).

  orca_player.py LOG play       chooses D, G and A with the tile cursor,
                                by ear alone, plays a whole game at a key
                                every 0.7 s typing only what it heard,
                                types on from 2 s after the end, asks
                                where it is, and continues with Space
  orca_player.py LOG pace SECS  the benchmark's player (bench/by_ear.py)
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from heard import Heard  # noqa: E402


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def echo_of(message, keys):
    """Orca's echo of a key typed: the key's own name, in lower case as
    typed (the letters the game tells are capitals)."""
    return message.text.strip() in keys


def is_result(message):
    return re.match(r"\d+ hits?\.", message.text) is not None


def result_of(hits):
    return "%d %s." % (hits, "hit" if hits == 1 else "hits")


def since(when, start):
    return "never" if when is None else "%.2f" % (when - start)


def check(condition, what):
    if not condition:
        sys.exit("FAIL: " + what)


def spoken_as_article(text):
    """Whether espeak-ng reads a letter A in `text` as the article."""
    phonemes = subprocess.run(["espeak-ng", "-q", "-x", text], capture_output=True, text=True).stdout
    return "a#" in phonemes


def choose(heard):
    """D, G and A chosen with the tile cursor, a key once the last was heard:
    each tile as its letter, alone or "blocked", after its row's colour where
    the cursor comes into a row; each choice as the new letter and the three
    (A the letter); at Escape the three. Orca 43 says the role at Left, Escape."""
    heard.wait(lambda m: m.fate == "whole" and m.text.startswith("S, T, I"), 40,
               "the three letters were not heard when the window took the focus")
    walk = (("Left", "yellow S"), ("Home", "A"), ("Right", "B"), ("Down", "orange B"), ("Up", "yellow B"),
            ("Right", "C"), ("Right", "D"), ("Return", "D. D, T, I"), ("Down", "orange D, blocked"),
            ("Right", "E, blocked"), ("Right", "F, blocked"), ("Right", "G"), ("Return", "G. D, G, I"),
            ("Down", "cyan G, blocked"), ("Home", "A"), ("Return", "A. D, G, A"), ("Escape", "D, G, A"))
    for name, words in walk:
        start = time.time()
        key(name)
        said = heard.wait(lambda m: m.queued > start and not echo_of(m, (name.lower(),)), 10,
                          "nothing was heard after %s" % name)
        heard.wait(lambda m: said.fate is not None, 10, "%r never ended" % said.text)
        got = said.words.removesuffix(" panel").rstrip(".,") if name in ("Left", "Escape") else said.words
        check(got == words and said.fate == "whole" and said.voiced in (None, said.text),
              "after %s heard %r (voiced %r), not %r whole" % (name, said.text, said.voiced, words))
        check(not spoken_as_article(said.voiced or said.text), "%r is spoken with A as the article" % said.text)
    print("ok: the tile cursor heard tile by tile, each choice as its letter, A as the letter")


def settled(heard, after, keys, timeout=10):
    """The first message after `after` that is no echo of `keys`, once it
    has played, been cut or been dropped; the result at once."""
    said = heard.wait(lambda m: m.queued > after and not echo_of(m, keys), timeout,
                      "nothing but echoes heard for %.0f s" % timeout)
    heard.wait(lambda m: said.fate is not None or is_result(said), timeout, "%r never ended" % said.text)
    return said


def play(heard):
    """A whole game by ear at a key every 0.7 s, a pace a player by ear
    keeps up, each key the letter last heard: after each hit the next
    letter due is heard whole, and nothing else. At rest the last key comes
    0.3 s before the end, its letter still sounding there; the result is
    the first thing heard after it. Returns the score, the result as heard,
    and when the game ended."""
    letters, hits, said, pace = "DGA", 0, None, 0.7
    first = time.time()
    end = first + 15.0   # the clock runs from the first hit
    while max(time.time(), first + hits * pace) < end - 0.25:
        while time.time() < first + hits * pace:
            time.sleep(0.002)
        typed, due, following = time.time(), letters[hits % 3], letters[(hits + 1) % 3]
        key(due.lower())
        said = settled(heard, typed, due.lower())
        hits += 1
        check(said.words == following and said.voiced in (None, said.text) and
              (said.fate == "whole" or time.time() > end - 0.5),   # only the end cuts it
              "after hit %d (%s) heard %r (said as %r) when %s was due" % (hits, due, said, said.voiced, following))
        extra = [m for m in heard.poll()
                 if m.queued > typed and m is not said and not echo_of(m, due.lower()) and not is_result(m)]
        check(not extra, "after hit %d heard %r besides the letter %s" % (hits, extra, following))
    told = settled(heard, said.queued, "")
    # Orca 43 queued the result behind a letter still sounding at the end,
    # and the pause after it: a third of a second.
    check(said.fate != "whole" or said.ended < told.queued + 0.05, "the letter %r played on to %.2f s after the "
          "result came, which waited behind it" % (said.text, said.ended - told.queued))
    check(told.text.startswith(result_of(hits)) and told.voiced in (None, told.text),
          "the first thing heard at the end was %r (said as %r) after %d hits" % (told.text, told.voiced, hits))
    print("ok: %d hits by ear, each followed by the letter due alone; then %r" % (hits, told.text))
    return hits, told, end


def after_the_end(heard, score, told, end):
    """A key 2 s after the end, as a player who has heard the count goes
    on, cuts the result only once its last word has played 0.3 s. Keys
    typed after the end cut the result; it is told again, whole, after the
    last of them, and where-am-I tells it too. Space continues."""
    result = result_of(score)
    for n, name in enumerate("xyz"):
        while time.time() < end + 2.0 + n * 0.25:
            time.sleep(0.002)
        if n == 0:
            cut = time.time()
            check(cut < end + 2.05, "the key 2 s after the end came %.2f s late" % (cut - end - 2.0))
        key(name)
    last = time.time()
    heard.wait(lambda m: told.fate is not None, 5, "the result was never cut: %r" % told)
    count = result.split()[-1].rstrip(".")
    reached = told.reached_at(count)
    check(reached is not None and min(cut, told.ended) - reached >= 0.3, "a key %.2f s after the end came before "
          "the result's %r had played 0.3 s: %r, queued %.2f s, sounding %s s, %r reached %s s after the end" % (
              cut - end, count, told, told.queued - end, since(told.began, end), count, since(reached, end)))
    again = heard.wait(lambda m: m.queued > last and not echo_of(m, "xyz"), 5,
                       "nothing was heard after the keys typed past the end")
    check(again.text.startswith(result), "after the keys typed past the end heard %r" % again.text)
    heard.wait(lambda m: again.fate is not None or again.reached_word("Continue"), 10, "never ended")
    check(again.fate == "whole" or again.reached_word("Continue"), "the result told again was cut: %r" % again)
    asked = time.time()
    key("KP_Enter")
    where = heard.wait(lambda m: m.queued > asked and result in m.text, 5, "where-am-I did not tell the result")
    start = time.time()
    key("space")
    heard.wait(lambda m: m.queued > start and m.fate == "whole" and "D, G, A" in m.text, 10,
               "after Space the letters D, G, A were not heard")
    print("ok: the result sounded from %.2f s after the end, reached %r %.2f s before a key %.2f s after it; "
          "told again after keys past the end, by where-am-I (%r), and the letters after Space" % (
              told.began - end, count, cut - reached, cut - end, where.text))


if __name__ == "__main__":
    log = Heard(sys.argv[1])
    if sys.argv[2] == "play":
        choose(log)
        after_the_end(log, *play(log))
    else:   # the benchmark's players: bench/by_ear.py
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
        import by_ear
        by_ear.main(log, sys.argv[2:])
