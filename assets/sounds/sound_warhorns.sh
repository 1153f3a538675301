# The armies arrive: a deep horn calls from the left and another answers from the right.
notes 0   0  60 'D,3 A,9' remix 1v1 2v0.45
notes 0   -5 57 'D,3 A,9' lowpass 1600 remix 1v1 2v0.45
notes 1.2 0  60 'A,3 D12' remix 1v0.45 2v1
notes 1.2 -5 57 'A,3 [D,D]12' lowpass 1600 remix 1v0.45 2v1
notes 0   -6 116 'D,15 D,8'
mix 3.8 -2 reverb 65 50 100
