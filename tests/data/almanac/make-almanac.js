// Writes the almanac's test truth from the npm package astronomy-engine (its own VSOP87 and
// lunar theory, its Delta T): events.txt, the instants of the Moon's quarters and of the
// Sun's apparent longitude at every multiple of 15 degrees and at 27, 80, 100, 117, 207 and
// 297 degrees, and months.txt, the lunisolar months that follow from them.
// Run: npm install astronomy-engine@2.1.19 && node make-almanac.js
'use strict';
const Astronomy = require('astronomy-engine');
const fs = require('fs');

const FIRST = new Date(Date.UTC(1871, 10, 1));
const LAST = new Date(Date.UTC(2102, 1, 1));
const JST_MS = 9 * 3600 * 1000;
// Events this close to JST midnight are marked: the day may differ between good theories.
const NEAR_MS = 5 * 60 * 1000;

function jst(time) { return new Date(time.date.getTime() + JST_MS); }
function dayOf(d) { return Math.floor(d.getTime() / 86400000); }
function text(d) { return d.toISOString().slice(0, 19).replace('T', ' '); }
function dateText(day) { return new Date(day * 86400000).toISOString().slice(0, 10); }
function near(d) {
    const ms = ((d.getTime() % 86400000) + 86400000) % 86400000;
    return ms < NEAR_MS || 86400000 - ms < NEAR_MS;
}

const events = [];
for (let q = Astronomy.SearchMoonQuarter(FIRST); q.time.date < LAST; q = Astronomy.NextMoonQuarter(q))
    events.push({ when: jst(q.time), code: 'M' + q.quarter });
const longitudes = [];
for (let l = 0; l < 360; l += 15) longitudes.push(l);
longitudes.push(27, 80, 100, 117, 207, 297);
for (const lon of longitudes) {
    let start = Astronomy.MakeTime(FIRST);
    for (;;) {
        const t = Astronomy.SearchSunLongitude(lon, start, 370);
        if (!t || t.date >= LAST) break;
        events.push({ when: jst(t), code: 'L' + String(lon).padStart(3, '0') });
        start = t.AddDays(300);
    }
}
events.sort((a, b) => a.when - b.when);
fs.writeFileSync('events.txt', events.map(e => text(e.when) + ' ' + e.code + '\n').join(''));

// The lunisolar months: each begins on the JST day of a new moon; the month that holds the
// winter solstice is 11; of 13 months from one such month to the next, the first after it
// without a principal term (a multiple of 30 degrees) is the leap month, numbered as the one
// before it.
const newMoons = events.filter(e => e.code === 'M0');
const principal = events.filter(e => e.code[0] === 'L' && Number(e.code.slice(1)) % 30 === 0);
const solstices = events.filter(e => e.code === 'L270');
const starts = newMoons.map(e => dayOf(e.when));
function monthHolding(day) {
    let i = starts.length - 1;
    while (starts[i] > day) --i;
    return i;
}
function holdsPrincipal(i) {
    return principal.some(e => dayOf(e.when) >= starts[i] && dayOf(e.when) < starts[i + 1]);
}
// A term near midnight on a month's first day or the day before may fall in either month.
function nearBoundary(e) {
    const day = dayOf(e.when);
    return near(e.when) && (starts.includes(day) || starts.includes(day + 1));
}
function nearPrincipal(a, b) {
    return principal.some(e => dayOf(e.when) >= starts[a] - 1 && dayOf(e.when) <= starts[b] && nearBoundary(e));
}
const lines = [];
for (let s = 0; s + 1 < solstices.length; ++s) {
    const a = monthHolding(dayOf(solstices[s].when));
    const b = monthHolding(dayOf(solstices[s + 1].when));
    let leap = -1;
    if (b - a === 13)
        for (let i = a + 1; i < b && leap < 0; ++i)
            if (!holdsPrincipal(i)) leap = i;
    // Any event of the cycle near midnight may move a month's start or the leap month.
    const marked = nearPrincipal(a, b);
    const solsticeYear = solstices[s].when.getUTCFullYear();
    let number = 11;
    for (let i = a; i < b; ++i) {
        const isLeap = i === leap;
        if (i > a && !isLeap) number = number % 12 + 1;
        const year = number >= 11 && i - a < 3 ? solsticeYear : solsticeYear + 1;
        const mark = marked || near(newMoons[i].when) || near(newMoons[i + 1].when) ? ' ~' : '';
        lines.push(dateText(starts[i]) + ' ' + year + ' ' + number + (isLeap ? ' L' : '') + mark + '\n');
    }
}
fs.writeFileSync('months.txt', lines.join(''));
