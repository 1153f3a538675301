# "It is over": a fanfare that ends on a bare fifth, so that it suits a win and a loss alike.
notes 0   0   56 'A A A d3 c2 G2 [Ad]10'
notes 0   -2  60 'A, A, A, [A,D]3 [G,C]4 [A,D]10'
notes 0   -6  58 'z3 D,,3 C,,4 D,,10'
notes 0   -3  47 'A,, A,, A,, D,3 C,2 G,,2 D,10'
drum  1.0 -13 57 lowpass 7000
mix 2.9 -2 reverb 45 50 80
